#include "cli/cli_run.h"

#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/console_services.h"
#include "cli/hidden_result_windows.h"
#include "cli/picture_files.h"
#include "cli/staged_files.h"
#include "graphs/model/series_image.h"
#include "input/data_reader.h"
#include "report/protocol.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "stages/analysis_chain.h"
#include "stages/command_line_chain.h"
#include "stages/engine/engine_report.h"
#include "stages/engine/grouping_aid.h"
#include "stages/engine/mathem.h"
#include "stages/grouping_command.h"
#include "stages/preset_stage_dialogs.h"
#include "windows/model/data_file.h"
#include "windows/model/options_file.h"
#include "windows/printing/page_printer.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace marv::cli {
namespace {

enum : int {
    TxtDecomposing = 18,
    TxtReconstructing = 19,
    TxtGraphSaved = 378,
    TxtDataSaved = 379,
};

struct Failure {
    QString text;
    int status;
};

constexpr int BadArguments = 2;

// Installs a service for the length of a scope.
struct MessageScope {
    explicit MessageScope(IMessageService* s) : previous(SetMessageService(s)) {}
    ~MessageScope() { SetMessageService(previous); }
    MessageScope(const MessageScope&) = delete;
    MessageScope& operator=(const MessageScope&) = delete;
    IMessageService* previous;
};

struct ProgressScope {
    explicit ProgressScope(IProgressRunner* r) : previous(SetProgressRunner(r)) {}
    ~ProgressScope() { SetProgressRunner(previous); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;
    IProgressRunner* previous;
};

// The messages of the stages while the chain runs: the forecast's quality, which the program
// shows in a plain box, is a line of the tool's output and waits until the forecast's report
// lines are out; every other message goes to standard error at once.
class ChainMessages : public IMessageService {
public:
    explicit ChainMessages(IMessageService& console) : console_(console) {}
    int ShowMessage(const QString& text, int kind, int buttons) override {
        if (kind != MsgPlain) return console_.ShowMessage(text, kind, buttons);
        QString line = text;
        Held.append(line.replace(QStringLiteral(" \r "), QStringLiteral(" ")));
        return ResultOk;
    }
    QStringList Held;

private:
    IMessageService& console_;
};

class Run {
public:
    Run(const CliOptions& o, std::FILE* out, std::FILE* err)
        : o_(o), out_(out), err_(err), bar_(isatty(fileno(err)) != 0) {}

    // Every check comes before the first computation, and every result file is written aside
    // and moved into place only at the end: a failed run leaves no results.
    void Execute() {
        LoadLook();
        if (!o_.saveOptions.isEmpty()) optionsStaged_ = staged_.File(o_.saveOptions);
        if (Windows()) StartChain();
        if (!o_.file.isEmpty()) {
            Load();
            CheckAgainstSeries();
        }
        if (!optionsStaged_.isEmpty() && !WriteOptionsFile(optionsStaged_, look_))
            throw Failure{LoadText(txt::CantWriteOptions) + o_.saveOptions, 1};
        if (!o_.imageOut.isEmpty()) DrawImage();
        if (Windows()) {
            RunChain();
            if (Pictures()) WritePictures();
            if (Data()) WriteData();
            if (Pdf()) WritePdf();
        } else if (o_.lag > 0) {
            Decompose();
            if (NeedsGrouping(o_)) Group();
            if (Reconstructing()) Reconstruct();
            if (o_.forecast > 0) Forecast();
        }
        staged_.Commit();
        if (!o_.imageOut.isEmpty())
            Print({FormatS(LoadText(TxtGraphSaved), {QFileInfo(o_.file).fileName(), o_.imageOut})});
        for (const auto& [caption, path] : pictures_)
            Print({FormatS(LoadText(TxtGraphSaved), {caption, path})});
        for (const auto& [caption, path] : dataFiles_)
            Print({FormatS(LoadText(TxtDataSaved), {caption, path})});
        if (Pdf()) Print({FormatS(LoadText(txt::PdfWrittenLine), {o_.pdfFile})});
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
    bool Pictures() const { return !o_.picturesDir.isEmpty(); }
    bool Data() const { return !o_.dataDir.isEmpty(); }
    bool Pdf() const { return !o_.pdfFile.isEmpty(); }
    // The results drawn or saved by the program's own windows: the chain runs through them.
    bool Windows() const { return Pictures() || Data() || Pdf(); }
    bool Reconstructing() const { return !o_.reconstruct.isEmpty() || o_.mean; }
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
        InputContext ctx{current_, source_, loadInfo, report_};
        FixedVariableChooser chooser(o_.column);
        if (chain_) chain_->PrepareLoad();
        if (!OpenSeriesFile(o_.file, o_.format, chooser, ctx))
            throw Failure{QString(), 1}; // the reader has said why
        if (chain_) chain_->SeriesLoaded();
        Print(loadInfo);
        loadInfo_ = loadInfo;
        printed_ = report_.Lines().size();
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
        if (Pictures()) staged_.CheckFolder(o_.picturesDir);
        if (Data()) staged_.CheckFolder(o_.dataDir);
        if (Pdf()) {
            // Its folder is made when missing, as the result folders are.
            const QFileInfo pdf(o_.pdfFile);
            if (pdf.isDir()) throw Failure{QStringLiteral("%1 is a folder").arg(o_.pdfFile), 1};
            pdfStaged_ = staged_.InFolder(pdf.path(), pdf.fileName());
        }
        if (Writing()) {
            std::vector<const char*> names = {
                "means.txt",        "deviations.txt", "covfunc.txt",  "eigenvalues.txt",
                "roots.txt",        "logs.txt",       "percents.txt", "cumulative.txt",
                "eigenvectors.txt", "components.txt"};
            if (Reconstructing()) names.insert(names.end(), {"reconstructed.txt", "residuals.txt"});
            if (o_.forecast > 0) names.insert(names.end(), {"forecast.txt", "pseudo.txt"});
            if (o_.wcorr) names.insert(names.end(), {"wcorr.txt", "periods.txt"});
            if (o_.suggest) names.push_back("groups.txt");
            for (const char* name : names)
                outFiles_[name] = staged_.InFolder(o_.outDir, QString::fromLatin1(name));
        }
    }

    void DrawImage() {
        RenderSeriesImage(current_.Values.span(), QFileInfo(o_.file).fileName(), imageStaged_,
                          o_.size.isValid() ? o_.size : DefaultImageSize, look_.Graph1D);
    }

    // The pictures are drawn by the program's own result windows, so the chain runs through
    // the stages as the program runs it: its dialogs answered with the options, its windows
    // hidden and of the pictures' size.
    void StartChain() {
        std::optional<QByteArray> look;
        if (!o_.optionsFile.isEmpty()) look = OptionsRecord(look_);
        windows_ = std::make_unique<THiddenResultWindows>(PicturesSize(), std::move(look));
        chain_ = std::make_unique<TAnalysisChain>(current_, source_, report_, engine_, *windows_,
                                                  noDialogs_);
    }
    QSize PicturesSize() const { return o_.size.isValid() ? o_.size : DefaultPicturesSize; }

    void RunChain() {
        ConsoleProgressRunner runner(err_, bar_);
        ProgressScope progress(&runner);
        ChainMessages messages(Messages());
        MessageScope scope(&messages);
        const auto printNew = [&] {
            QStringList lines = report_.Lines().mid(printed_);
            printed_ = report_.Lines().size();
            for (QString& line : lines)
                line.remove(0, 3); // the report's indent
            Print(lines + messages.Held);
            messages.Held.clear();
        };
        struct Listening { // the printer refers to this scope only
            TAnalysisChain& chain;
            ~Listening() { chain.Changed = nullptr; }
        } listening{*chain_};
        chain_->Changed = printNew;
        QString error;
        const bool done = RunChainFromOptions(*chain_, o_, current_.Length(), error, &grouping_);
        printNew();
        if (!error.isEmpty()) throw Failure{error, BadArguments};
        if (!done) throw Failure{QString(), 1}; // the stage has said why
        WriteDecompositionFiles();
        if (grouping_) WriteGroupingFiles();
        if (Reconstructing()) WriteReconstructionFiles();
        if (o_.forecast > 0) WriteForecastFiles();
    }

    // One picture per result, in the order of the result list.
    void WritePictures() {
        const TResultList& results = chain_->Results();
        for (int p = 1; p <= results.Count(); ++p) {
            const TResultEntry& entry = results.At(p);
            TFormContainerAbstract* window = windows_->Window(entry.Window);
            if (!window) continue;
            const QString name = PictureFileName(p, entry.Caption, o_.pictureFormat);
            WriteWindowPicture(*window, PicturesSize(), o_.pictureFormat,
                               staged_.InFolder(o_.picturesDir, name));
            pictures_.emplace_back(entry.Caption, QDir(o_.picturesDir).filePath(name));
        }
    }

    // One data file per result, as Save data writes the window's sets; the internal layout's
    // commentary is the state information, as the save dialog shows it.
    void WriteData() {
        TDataFileFormat format;
        format.Layout = o_.dataLayout == "csv"        ? DataLayout::Csv
                        : o_.dataLayout == "internal" ? DataLayout::Internal
                                                      : DataLayout::ValuesItself;
        format.Code = o_.dataOem ? CodePage::Oem866 : CodePage::Ansi1251;
        format.Digits = o_.dataDigits;
        TInfoProcess info;
        QList<const QStringList*> sources{&loadInfo_};
        sources += chain_->StageReportLines();
        info.BuildInfo(sources);
        format.Commentary = info.Lines();
        const QString extension = format.Layout == DataLayout::Csv ? "csv" : "txt";
        const TResultList& results = chain_->Results();
        for (int p = 1; p <= results.Count(); ++p) {
            const TResultEntry& entry = results.At(p);
            TFormContainerAbstract* window = windows_->Window(entry.Window);
            if (!window) continue;
            const QString name = PictureFileName(p, entry.Caption, extension);
            const std::vector<TSeriesSet> sets = window->DataSets();
            if (const auto error = WriteDataFile(sets, format, staged_.InFolder(o_.dataDir, name)))
                throw Failure{*error, 1};
            dataFiles_.emplace_back(entry.Caption, QDir(o_.dataDir).filePath(name));
        }
    }

    // Every result window on a page of its own, in the order of the result list.
    void WritePdf() {
        QList<DrawProc> pages;
        const TResultList& results = chain_->Results();
        for (int p = 1; p <= results.Count(); ++p)
            if (TFormContainerAbstract* window = windows_->Window(results.At(p).Window))
                pages.append([window](QPainter& painter, const QRect& rect) {
                    window->DrawInRect(painter, rect);
                });
        TPageSetup setup;
        setup.Margins = {o_.margins[0], o_.margins[1], o_.margins[2], o_.margins[3]};
        setup.Orientation = o_.landscape ? PageOrientation::Landscape : PageOrientation::Portrait;
        WritePdfPages(pdfStaged_, pages, setup);
    }

    void Decompose() {
        const double eps = std::pow(10.0, -o_.precision);
        ConsoleProgress progress(err_, bar_, LoadText(TxtDecomposing));
        const auto notice = [this](int t, MsgKind k) { Notice(t, k); };
        const bool normDone =
            o_.fast ? engine_.DecomposeFast(current_.Values.span(), o_.lag, components_,
                                            o_.normalize, o_.centering, progress, notice)
                    : engine_.Decompose(current_.Values.span(), o_.lag, components_, o_.normalize,
                                        o_.centering, eps, progress, notice);
        Print(DecompositionReportLines(o_.lag, o_.centering, normDone, o_.precision, components_,
                                       o_.fast));
        WriteDecompositionFiles();
    }

    void WriteDecompositionFiles() {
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

    // The grouping aid of the decomposition: its report line, its files, and the suggested
    // components the reconstruction list names by word.
    void Group() {
        ConsoleProgressRunner runner(err_, bar_);
        ProgressScope progress(&runner);
        grouping_ = ComputeGrouping(engine_, report_); // as the program's Grouping command
        if (!grouping_) throw Failure{QString(), 1};    // it has said why
        Print(GroupingReportLines(*grouping_));
        const auto list = ParseReconstructList(o_.reconstruct);
        QString notFound;
        if (list &&
            !AddSuggestedComponents(*grouping_, list->trend, list->season, flags_, notFound))
            throw Failure{notFound, 1};
        WriteGroupingFiles();
    }

    void WriteGroupingFiles() {
        if (!Writing()) return;
        const TGroupingAid& aid = *grouping_;
        if (o_.wcorr) {
            std::vector<TSharedValues> rows;
            for (int i = 0; i < aid.ComponentCount; ++i)
                rows.push_back(ShareValues(
                    std::span<const double>(aid.WCorrelations)
                        .subspan(static_cast<size_t>(i) * aid.ComponentCount, aid.ComponentCount)));
            WriteColumns(OutFile("wcorr.txt"), rows); // symmetric: columns are rows
            WriteVector(OutFile("periods.txt"), aid.Periods);
        }
        if (o_.suggest) WriteGroups(OutFile("groups.txt"), aid.Groups);
    }

    void Reconstruct() {
        ConsoleProgress progress(err_, bar_, LoadText(TxtReconstructing));
        engine_.Reconstruct(flags_, progress);
        Print(ReconstructionReportLines(flags_));
        WriteReconstructionFiles();
    }

    void WriteReconstructionFiles() {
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
        WriteForecastFiles();
    }

    void WriteForecastFiles() {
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
    TProtocol report_;
    qsizetype printed_ = 0; // report lines already printed
    TPresetStageDialogs noDialogs_;
    std::unique_ptr<THiddenResultWindows> windows_; // outlives the chain, which drops them
    std::unique_ptr<TAnalysisChain> chain_;
    std::vector<std::pair<QString, QString>> pictures_; // caption and file of each picture
    std::optional<TGroupingAid> grouping_;
    std::vector<std::pair<QString, QString>> dataFiles_; // caption and file of each data file
    QStringList loadInfo_;
    QString pdfStaged_;
    int components_ = 0;
    std::vector<unsigned char> flags_;
    TStagedFiles staged_;
    QString imageStaged_;
    TContainerSettings look_;
    QString optionsStaged_;
    std::map<std::string, QString> outFiles_;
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
