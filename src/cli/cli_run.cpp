#include "cli/cli_run.h"

#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/console_services.h"
#include "cli/staged_files.h"
#include "graphs/model/series_image.h"
#include "input/data_reader.h"
#include "report/protocol.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "stages/engine/engine_report.h"
#include "stages/engine/mathem.h"
#include "windows/model/options_file.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace marv::cli {
namespace {

enum : int {
    TxtDecomposing = 18,
    TxtReconstructing = 19,
    TxtGraphSaved = 378,
};

struct Failure {
    QString text;
    int status;
};

constexpr int BadArguments = 2;

class Run {
public:
    Run(const CliOptions& o, std::FILE* out, std::FILE* err)
        : o_(o), out_(out), err_(err), bar_(isatty(fileno(err)) != 0) {}

    // Every check comes before the first computation, and every result file is written aside
    // and moved into place only at the end: a failed run leaves no results.
    void Execute() {
        LoadLook();
        if (!o_.saveOptions.isEmpty()) optionsStaged_ = staged_.File(o_.saveOptions);
        if (!o_.file.isEmpty()) {
            Load();
            CheckAgainstSeries();
        }
        if (!optionsStaged_.isEmpty() && !WriteOptionsFile(optionsStaged_, look_))
            throw Failure{LoadText(txt::CantWriteOptions) + o_.saveOptions, 1};
        if (!o_.imageOut.isEmpty()) DrawImage();
        if (o_.lag > 0) {
            Decompose();
            if (!o_.reconstruct.isEmpty() || o_.mean) Reconstruct();
            if (o_.forecast > 0) Forecast();
        }
        staged_.Commit();
        if (!o_.imageOut.isEmpty())
            Print({FormatS(LoadText(TxtGraphSaved), {QFileInfo(o_.file).fileName(), o_.imageOut})});
    }

private:
    void Print(const QStringList& lines) {
        for (const QString& l : lines)
            std::fprintf(out_, "%s\n", l.toUtf8().constData());
        std::fflush(out_);
    }
    // A notice of the engine, shown when it arises (before a failure that may follow).
    void Notice(int text, MsgKind kind) { Messages().ShowMessage(LoadText(text), kind, ButtonsOk); }
    bool Writing() const { return !o_.outDir.isEmpty(); }
    // Where the result file of that name is written until the run is done.
    const QString& OutFile(const std::string& name) const { return outFiles_.at(name); }

    // The options block a new result window gets, and the file named by --options over it. A
    // bad file ends the run before anything is read or drawn.
    void LoadLook() {
        look_ = LoadDefaultSettings(TFontRec{});
        if (o_.optionsFile.isEmpty()) return;
        switch (ReadOptionsFile(o_.optionsFile, look_)) {
        case OptionsReadResult::Ok:
            return;
        case OptionsReadResult::CantOpen:
            throw Failure{LoadText(txt::CantOpenFile) + o_.optionsFile, BadArguments};
        case OptionsReadResult::BadFormat:
            throw Failure{LoadText(txt::BadOptionsFile) + QStringLiteral(": ") + o_.optionsFile,
                          BadArguments};
        }
    }

    void Load() {
        QStringList loadInfo;
        TProtocol report;
        InputContext ctx{current_, source_, loadInfo, report};
        FixedVariableChooser chooser(o_.column);
        if (!OpenSeriesFile(o_.file, o_.format, chooser, ctx))
            throw Failure{QString(), 1}; // the reader has said why
        Print(loadInfo);
    }

    // The arguments that depend on the length of the series, and the places of the results.
    void CheckAgainstSeries() {
        if (o_.lag > 0) {
            QString error;
            const std::optional<ChainPlan> plan = PlanChain(o_, current_.Length(), error);
            if (!plan) throw Failure{error, BadArguments};
            components_ = plan->components;
            flags_ = plan->flags;
        }
        // Where the results go: staged now, so that a place that cannot be written fails
        // before anything is computed.
        if (!o_.imageOut.isEmpty()) imageStaged_ = staged_.File(o_.imageOut);
        if (Writing()) {
            std::vector<const char*> names = {
                "means.txt",        "deviations.txt", "covfunc.txt",  "eigenvalues.txt",
                "roots.txt",        "logs.txt",       "percents.txt", "cumulative.txt",
                "eigenvectors.txt", "components.txt"};
            if (!o_.reconstruct.isEmpty() || o_.mean)
                names.insert(names.end(), {"reconstructed.txt", "residuals.txt"});
            if (o_.forecast > 0) names.insert(names.end(), {"forecast.txt", "pseudo.txt"});
            for (const char* name : names)
                outFiles_[name] = staged_.InFolder(o_.outDir, QString::fromLatin1(name));
        }
    }

    void DrawImage() {
        RenderSeriesImage(current_.Values.span(), QFileInfo(o_.file).fileName(), imageStaged_,
                          QSize(o_.imageWidth, o_.imageHeight), look_.Graph1D);
    }

    void Decompose() {
        const double eps = std::pow(10.0, -o_.precision);
        ConsoleProgress progress(err_, bar_, LoadText(TxtDecomposing));
        const bool normDone = engine_.Decompose(current_.Values.span(), o_.lag, components_,
                                                o_.normalize, o_.centering, eps, progress,
                                                [this](int t, MsgKind k) { Notice(t, k); });
        Print(DecompositionReportLines(o_.lag, o_.centering, normDone, o_.precision, components_));
        if (!Writing()) return;
        const auto d = engine_.Decomposition();
        WriteVector(OutFile("means.txt"), *d->Means);
        WriteVector(OutFile("deviations.txt"), *d->Deviations);
        WriteVector(OutFile("covfunc.txt"), *d->CovFunction);
        WriteVector(OutFile("eigenvalues.txt"), *d->EigValues);
        WriteVector(OutFile("roots.txt"), *d->EigRoots);
        WriteVector(OutFile("logs.txt"), *d->EigLogs);
        WriteVector(OutFile("percents.txt"), *d->EigPercents);
        WriteVector(OutFile("cumulative.txt"), *d->EigCumulative);
        WriteColumns(OutFile("eigenvectors.txt"), d->EigVectors);
        WriteColumns(OutFile("components.txt"), d->Components);
    }

    void Reconstruct() {
        ConsoleProgress progress(err_, bar_, LoadText(TxtReconstructing));
        engine_.Reconstruct(flags_, progress);
        Print(ReconstructionReportLines(flags_));
        if (!Writing()) return;
        const auto r = engine_.Reconstruction();
        WriteVector(OutFile("reconstructed.txt"), *r->Reconstructed);
        WriteVector(OutFile("residuals.txt"), *r->Residuals);
    }

    void Forecast() {
        const int method = o_.method - 1;
        const TForecastOutcome outcome =
            engine_.MakeForecast(o_.forecast, method, current_.Continuation.span(),
                                 [this](int t, MsgKind k) { Notice(t, k); });
        Print(ForecastReportLines(o_.forecast, method));
        if (outcome.HasQuality) {
            QString q = ForecastQualityText(outcome.Av2, outcome.Max);
            q.replace(QStringLiteral(" \r "), QStringLiteral(" "));
            Print({q});
        }
        if (!Writing()) return;
        const auto r = engine_.Forecast();
        WriteVector(OutFile("forecast.txt"), *r->ForecastSeries);
        WriteVector(OutFile("pseudo.txt"), *r->PseudoRecon);
    }

    const CliOptions& o_;
    std::FILE* out_;
    std::FILE* err_;
    bool bar_;
    TInputData current_, source_;
    TMathem engine_;
    int components_ = 0;
    std::vector<unsigned char> flags_;
    TStagedFiles staged_;
    QString imageStaged_;
    TContainerSettings look_;
    QString optionsStaged_;
    std::map<std::string, QString> outFiles_;
};

// Installs a service for the length of the run.
struct MessageScope {
    explicit MessageScope(IMessageService* s) : previous(SetMessageService(s)) {}
    ~MessageScope() { SetMessageService(previous); }
    IMessageService* previous;
};

} // namespace

int RunCli(const QStringList& args, std::FILE* out, std::FILE* err) {
    QString error;
    const auto options = ParseArguments(args, error);
    if (!options) {
        std::fprintf(err, "marvolenti-cli: %s (see --help)\n", error.toUtf8().constData());
        return 2;
    }
    if (options->help) {
        std::fprintf(out, "%s", UsageText().toUtf8().constData());
        return 0;
    }
    const Language previousLanguage = CurrentLanguage();
    SetLanguage(options->russian ? Language::Russian : Language::English);
    ConsoleMessages messages(err);
    MessageScope scope(&messages);
    int status = 0;
    try {
        Run run(*options, out, err);
        run.Execute();
    } catch (const Failure& f) {
        if (!f.text.isEmpty())
            std::fprintf(err, "marvolenti-cli: %s\n", f.text.toUtf8().constData());
        status = f.status;
    } catch (const EMathem& e) {
        std::fprintf(err, "marvolenti-cli: %s\n", e.Message().toUtf8().constData());
        status = 1;
    } catch (const std::invalid_argument& e) {
        std::fprintf(err, "marvolenti-cli: %s\n", e.what());
        status = 2;
    } catch (const std::exception& e) {
        std::fprintf(err, "marvolenti-cli: %s\n", e.what());
        status = 1;
    }
    SetLanguage(previousLanguage);
    return status;
}

} // namespace marv::cli
