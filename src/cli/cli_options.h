#pragma once
// The command line of marvolenti-cli, parsed through a table of options.
#include "input/source_format.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace marv::cli {

struct CliOptions {
    QString file;
    SourceFormat format{false, false, true, true};
    QString column = QStringLiteral("1");
    int lag = 0;
    int centering = 1;
    bool normalize = true;
    int precision = 6;
    int components = 0;  // 0: the largest number, min(L, K) (fast: FastDefaultComponents)
    bool fast = false;   // the fast truncated decomposition instead of the exact solver
    QString reconstruct; // "1-3,5", with the words trend and season among the numbers
    bool mean = false;
    int forecast = 0; // 0: no forecast
    int method = 1;
    QString outDir;
    QString imageOut;    // draw the line graph of the series into this file
    QString picturesDir; // draw every result window into this folder
    QString pictureFormat = QStringLiteral("png"); // of the --pictures files
    QSize size;          // of the picture or pictures; empty: their own default
    QString optionsFile; // the look of the picture, from an options file
    QString saveOptions; // write the options block of a new result window here
    QString dataDir;     // save every result window's sets here
    QString dataLayout = QStringLiteral("values"); // values, internal or csv
    bool dataOem = false;                          // the OEM code page instead of ANSI
    int dataDigits = 3;                            // digits after the point
    QString pdfFile;                               // print every result window into this PDF
    bool landscape = false;
    double margins[4] = {1.0, 1.0, 1.0, 1.0}; // left, top, right, bottom in inches
    bool wcorr = false;   // write the w-correlations and periods of the components
    bool suggest = false; // write the suggested groups
    bool russian = false;
    bool help = false;
};

// One option of the table: its name, the placeholder of its value (empty for a switch), a
// short description, what it does with the value (apply returns an error text or empty), and
// the options it has no meaning without.
struct OptionSpec {
    QString name;
    QString value;
    QString help;
    std::function<QString(CliOptions&, const QString&)> apply;
    QStringList needs = {};
};

// The table every option is parsed from; extend it to add an option.
const std::vector<OptionSpec>& OptionTable();

// Parses the arguments (without the program name) and checks everything that can be checked
// without the data file: values, options given twice, options without the ones they need.
// Returns the options, or sets error.
std::optional<CliOptions> ParseArguments(const QStringList& args, QString& error);

// The program's own command line: a data file and the options of the chain (--lag, --center,
// --normalize, --precision, --components, --reconstruct, --mean, --forecast, --method,
// --solver), parsed
// and checked exactly as marvolenti-cli does.
std::optional<CliOptions> ParseProgramArguments(const QStringList& args, QString& error);

// What the chain runs with once the length of the series is known.
struct ChainPlan {
    int components = 0;               // P
    std::vector<unsigned char> flags; // P + 1 reconstruction flags: 0 the mean, p component p
    bool trend = false;               // the suggested trend joins the reconstruction
    bool season = false;              // the suggested harmonic pairs join it
};

// Whether the run needs the grouping of the components after the decomposition.
bool NeedsGrouping(const CliOptions& options);

// Checks the options that depend on the series length (the lag within N - 1, the components
// within min(L, K), the reconstructed components among those computed, the forecast length).
// Returns the plan, or sets error.
std::optional<ChainPlan> PlanChain(const CliOptions& options, int seriesLength, QString& error);

// The components the fast decomposition finds when --components is not given (fewer when the
// lag allows fewer).
inline constexpr int FastDefaultComponents = 10;

// The default sizes of the pictures.
inline constexpr QSize DefaultImageSize{800, 500};
inline constexpr QSize DefaultPicturesSize{900, 600};

// The usage text built from the table.
QString UsageText();

// "1-3,5" into component numbers (sorted, unique); empty optional on a malformed list.
std::optional<std::vector<int>> ParseComponentList(const QString& list);

// The --reconstruct list: numbers and ranges, and the words trend and season.
struct ReconstructList {
    std::vector<int> numbers;
    bool trend = false;
    bool season = false;
};
std::optional<ReconstructList> ParseReconstructList(const QString& list);

} // namespace marv::cli
