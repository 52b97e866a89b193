#include "cli/cli_run.h"

#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/console_services.h"
#include "graphs/model/series_image.h"
#include "input/data_reader.h"
#include "report/protocol.h"
#include "shell/core/texts.h"
#include "stages/engine_report.h"
#include "stages/mathem.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <stdexcept>
#include <unistd.h>

namespace marv::cli {
namespace {

enum : int {
    TxtDecomposing = 18,
    TxtReconstructing = 19,
    TxtCantNormalize = 372,
    TxtGraphSaved = 378,
};

struct Failure {
    QString text;
    int status;
};

class Run {
public:
    Run(const CliOptions& o, std::FILE* out, std::FILE* err)
        : o_(o), out_(out), err_(err), bar_(isatty(fileno(err)) != 0) {}

    void Execute() {
        Load();
        if (!o_.imageOut.isEmpty()) DrawImage();
        if (o_.lag == 0) return; // only the picture was asked for
        Decompose();
        if (!o_.reconstruct.isEmpty() || o_.mean) {
            Reconstruct();
            Forecast();
        }
    }

private:
    void Print(const QStringList& lines) {
        for (const QString& l : lines)
            std::fprintf(out_, "%s\n", l.toUtf8().constData());
        std::fflush(out_);
    }
    void Warn(const QString& text) { Messages().ShowMessage(text, MsgWarning, ButtonsOk); }
    QString OutPath(const char* name) const { return QDir(o_.outDir).filePath(name); }
    bool Writing() const { return !o_.outDir.isEmpty(); }

    void Load() {
        QStringList loadInfo;
        TProtocol report;
        InputContext ctx{current_, source_, loadInfo, report};
        FixedVariableChooser chooser(o_.column);
        if (!OpenSeriesFile(o_.file, o_.format, chooser, ctx))
            throw Failure{QString(), 1}; // the reader has said why
        Print(loadInfo);
    }

    void DrawImage() {
        const QString title = QFileInfo(o_.file).fileName();
        RenderSeriesImage(current_.Values.span(), title, o_.imageOut,
                          QSize(o_.imageWidth, o_.imageHeight));
        Print({FormatS(LoadText(TxtGraphSaved), {title, o_.imageOut})});
    }

    void Decompose() {
        const int n = current_.Length();
        if (o_.lag > n - 1)
            throw Failure{QStringLiteral("--lag must not exceed N - 1 = %1").arg(n - 1), 2};
        const int k = n - o_.lag + 1;
        const int maxP = std::min(o_.lag, k);
        components_ = o_.components ? o_.components : maxP;
        if (components_ > maxP)
            throw Failure{QStringLiteral("--components must not exceed min(L, K) = %1").arg(maxP),
                          2};
        const double eps = std::pow(10.0, -o_.precision);
        ConsoleProgress progress(err_, bar_, LoadText(TxtDecomposing));
        const bool normDone = engine_.Decompose(current_.Values.span(), o_.lag, components_,
                                                o_.normalize, o_.centering, eps, progress);
        if (o_.normalize && !normDone)
            Messages().ShowMessage(LoadText(TxtCantNormalize), MsgInformation, ButtonsOk);
        Print(DecompositionReportLines(o_.lag, o_.centering, normDone, o_.precision, components_));

        if (!Writing()) return;
        if (!QDir().mkpath(o_.outDir))
            throw Failure{QStringLiteral("cannot create the folder %1").arg(o_.outDir), 1};
        const auto d = engine_.Decomposition();
        WriteVector(OutPath("means.txt"), *d->Means);
        WriteVector(OutPath("deviations.txt"), *d->Deviations);
        WriteVector(OutPath("covfunc.txt"), *d->CovFunction);
        WriteVector(OutPath("eigenvalues.txt"), *d->EigValues);
        WriteVector(OutPath("roots.txt"), *d->EigRoots);
        WriteVector(OutPath("logs.txt"), *d->EigLogs);
        WriteVector(OutPath("percents.txt"), *d->EigPercents);
        WriteVector(OutPath("cumulative.txt"), *d->EigCumulative);
        WriteColumns(OutPath("eigenvectors.txt"), d->EigVectors);
        WriteColumns(OutPath("components.txt"), d->Components);
    }

    void Reconstruct() {
        flags_.assign(components_ + 1, 0);
        flags_[0] = o_.mean ? 1 : 0;
        if (!o_.reconstruct.isEmpty()) {
            const std::vector<int> chosen = ParseComponentList(o_.reconstruct).value();
            for (int c : chosen) {
                if (c > components_)
                    throw Failure{QStringLiteral("--reconstruct names component %1, but only %2 "
                                                 "were computed")
                                      .arg(c)
                                      .arg(components_),
                                  2};
                flags_[c] = 1;
            }
        }
        ConsoleProgress progress(err_, bar_, LoadText(TxtReconstructing));
        engine_.Reconstruct(flags_, progress);
        Print(ReconstructionReportLines(flags_));
        if (!Writing()) return;
        const auto r = engine_.Reconstruction();
        WriteVector(OutPath("reconstructed.txt"), *r->Reconstructed);
        WriteVector(OutPath("residuals.txt"), *r->Residuals);
    }

    // Without --forecast one point is forecast with method 1 (the dialog's defaults), and a
    // forecast that is impossible only gives a warning.
    void Forecast() {
        const int f = o_.forecastGiven ? o_.forecast : 1;
        const int method = o_.method - 1;
        TForecastOutcome outcome;
        try {
            outcome = engine_.MakeForecast(f, method, current_.Continuation.span(),
                                           [this](int text, MsgKind) { Warn(LoadText(text)); });
        } catch (const EMathem& e) {
            if (o_.forecastGiven) throw;
            Warn(e.Message());
            return;
        }
        Print(ForecastReportLines(f, method));
        if (outcome.HasQuality) {
            QString q = ForecastQualityText(outcome.Av2, outcome.Max);
            q.replace(QStringLiteral(" \r "), QStringLiteral(" "));
            Print({q});
        }
        if (!Writing()) return;
        const auto r = engine_.Forecast();
        WriteVector(OutPath("forecast.txt"), *r->ForecastSeries);
        WriteVector(OutPath("pseudo.txt"), *r->PseudoRecon);
    }

    const CliOptions& o_;
    std::FILE* out_;
    std::FILE* err_;
    bool bar_;
    TInputData current_, source_;
    TMathem engine_;
    int components_ = 0;
    std::vector<unsigned char> flags_;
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
