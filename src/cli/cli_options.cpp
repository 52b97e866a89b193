/*
 * Turns command-line words into a CliOptions record, and later into a plan for the analysis chain.
 * Each option is a row of one static table: its name, a value placeholder, a help line, an apply
 * function that checks and stores the value, and the option names it needs. Parse walks the words
 * once against that table, then checks those needs and the rules that join several options.
 * ParseArguments allows the whole table, while ParseProgramArguments allows only the chain
 * options. PlanChain comes after the series length N is known, because the component bounds and
 * the reconstruction flags depend on it.
 */
#include "cli/cli_options.h"

#include "input/series_store.h"
#include "stages/engine/leading_eigen.h"
#include "stages/engine/mathem.h"

#include <QFileInfo>

#include <algorithm>

namespace marv::cli {
namespace {

// An integer within [lo, hi], or an error text naming the option.
QString ReadInt(const QString& option, const QString& value, int lo, int hi, int& out) {
    bool ok = false;
    const int v = value.toInt(&ok);
    // toInt fails on text such as "2.5" or "", and the range is inclusive at both ends. out is
    // written only when both checks pass, so a rejected value such as "--precision 12" leaves the
    // earlier value in place.
    if (!ok || v < lo || v > hi)
        return QStringLiteral("%1 expects a whole number from %2 to %3, not \"%4\"")
            .arg(option)
            .arg(lo)
            .arg(hi)
            .arg(value);
    out = v;
    return {};
}

// The name most rows list among their needs, so those options are refused without a decomposition.
const QString Lag = QStringLiteral("--lag");

// The longest series the chosen solver decomposes.
int MaxLength(const CliOptions& o) {
    // Reads o.fast as it stands at the moment an option is applied, which is why Parse sets it
    // before it walks the words.
    return o.fast ? MaxFastSeriesLength : MaxExactSeriesLength;
}

// The solver bounds the lag and the components wherever it stands on the line: it is looked
// for before the options are applied.
bool FastSolverAsked(const QStringList& args) {
    // Only the first --solver on the line counts, in either spelling ("--solver fast" or
    // "--solver=fast", case ignored); mid(9) skips the nine characters of "--solver=". A trailing
    // "--solver" with no value gives false.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--solver" && i + 1 < args.size())
            return args[i + 1].compare("fast", Qt::CaseInsensitive) == 0;
        if (args[i].startsWith("--solver="))
            return args[i].mid(9).compare("fast", Qt::CaseInsensitive) == 0;
    }
    return false;
}

// Each row holds the name, the value placeholder (empty for a flag), the help line, the apply
// function and the needed names. The row order is also the order of the usage text.
std::vector<OptionSpec> BuildTable() {
    std::vector<OptionSpec> t;
    t.push_back(
        {"--lag", "L", "window length (2 .. N-1), required", [](CliOptions& o, const QString& v) {
             // The upper bound follows the solver chosen up front, so the lag may reach
             // MaxFastSeriesLength - 1 with the fast solver and MaxExactSeriesLength - 1
             // otherwise.
             return ReadInt("--lag", v, 2, MaxLength(o) - 1, o.lag);
         }});
    t.push_back({"--solver",
                 "exact|fast",
                 "eigen solver (default exact); fast finds only the leading components, by a "
                 "restarted Lanczos iteration, and takes series of up to 10000000 points",
                 [](CliOptions& o, const QString& v) -> QString {
                     if (v.compare("exact", Qt::CaseInsensitive) == 0)
                         o.fast = false;
                     else if (v.compare("fast", Qt::CaseInsensitive) == 0)
                         o.fast = true;
                     else
                         return "--solver expects exact or fast";
                     // The reader's length limit follows the solver: MaxFastSeriesLength for fast,
                     // MaxSeriesLength for exact.
                     o.format.MaxLength = o.fast ? MaxFastSeriesLength : MaxSeriesLength;
                     return {};
                 },
                 {Lag}});
    t.push_back({"--center",
                 "no|yes|twice",
                 "centring (default yes)",
                 [](CliOptions& o, const QString& v) -> QString {
                     static const QStringList words = {"no", "yes", "twice"};
                     // The word's index is the stored centring code (no 0, yes 1, twice 2),
                     // matched in any case through toLower; the --mean rule further down tests for
                     // 0.
                     const int i = words.indexOf(v.toLower());
                     if (i < 0) return "--center expects no, yes or twice";
                     o.centering = i;
                     return {};
                 },
                 {Lag}});
    t.push_back({"--normalize",
                 "no|yes",
                 "normalisation (default yes)",
                 [](CliOptions& o, const QString& v) -> QString {
                     if (v.compare("yes", Qt::CaseInsensitive) == 0)
                         o.normalize = true;
                     else if (v.compare("no", Qt::CaseInsensitive) == 0)
                         o.normalize = false;
                     else
                         return "--normalize expects no or yes";
                     return {};
                 },
                 {Lag}});
    t.push_back({"--precision",
                 "D",
                 "solver precision in digits, 1..9 (default 6)",
                 [](CliOptions& o, const QString& v) {
                     // The digits are bounded to 1..9 here; the fast solver refuses --precision
                     // altogether in Parse.
                     return ReadInt("--precision", v, 1, 9, o.precision);
                 },
                 {Lag}});
    t.push_back({"--components",
                 "P",
                 "principal components to compute (default min(L, K); with --solver fast 10, "
                 "at most L - 2)",
                 [](CliOptions& o, const QString& v) {
                     // Bounded here only by the series length limit; min(L, K) needs N and is
                     // checked in PlanChain.
                     return ReadInt("--components", v, 1, MaxLength(o), o.components);
                 },
                 {Lag}});
    t.push_back({"--reconstruct",
                 "LIST",
                 "components to reconstruct from, e.g. 1-3,5; trend and season stand for the "
                 "suggested trend and harmonic pairs (trend,season,7)",
                 [](CliOptions& o, const QString& v) -> QString {
                     // Checked while parsing; the text itself is kept and parsed again by
                     // PlanChain and NeedsGrouping.
                     if (!ParseReconstructList(v))
                         return "--reconstruct expects a list such as 1-3,5 or trend,season";
                     o.reconstruct = v;
                     return {};
                 },
                 {Lag}});
    t.push_back({"--mean",
                 "",
                 "add the mean removed by the centring to the reconstruction",
                 [](CliOptions& o, const QString&) -> QString {
                     o.mean = true;
                     return {};
                 },
                 {Lag}});
    t.push_back({"--forecast",
                 "F",
                 "points to forecast after the reconstruction (1..999)",
                 [](CliOptions& o, const QString& v) {
                     // Zero, the value when the option is absent, means no forecast; the rules
                     // below test forecast > 0.
                     return ReadInt("--forecast", v, 1, 999, o.forecast);
                 },
                 {Lag}});
    t.push_back(
        {"--method",
         "1|2",
         "forecast method (default 1)",
         [](CliOptions& o, const QString& v) { return ReadInt("--method", v, 1, 2, o.method); },
         {"--forecast"}});
    t.push_back({"--out",
                 "DIR",
                 "folder for one text file per result",
                 [](CliOptions& o, const QString& v) -> QString {
                     o.outDir = v;
                     return {};
                 },
                 {Lag}});
    t.push_back({"--image", "OUT",
                 "draw the line graph of the series into OUT (.svg .png .bmp .wmf)",
                 [](CliOptions& o, const QString& v) -> QString {
                     static const QStringList types = {"svg", "png", "bmp", "wmf"};
                     // The suffix after the last dot picks the picture type, in any case, so
                     // "Graph.SVG" passes and "graph" fails.
                     if (!types.contains(QFileInfo(v).suffix().toLower()))
                         return QStringLiteral("--image cannot write \"%1\": the name must end "
                                               "in .svg, .png, .bmp or .wmf")
                             .arg(QFileInfo(v).fileName());
                     o.imageOut = v;
                     return {};
                 }});
    t.push_back({"--data",
                 "DIR",
                 "save the numbers of every result window into DIR, a file each, as Save data "
                 "does (01-time-series.txt ...)",
                 [](CliOptions& o, const QString& v) -> QString {
                     o.dataDir = v;
                     return {};
                 },
                 {Lag}});
    t.push_back({"--layout",
                 "values|internal|csv",
                 "layout of the --data files (default values; csv is UTF-8 with exact values)",
                 [](CliOptions& o, const QString& v) -> QString {
                     // Matched exactly, case included, unlike --solver or --format.
                     if (v != "values" && v != "internal" && v != "csv")
                         return QStringLiteral(
                                    "--layout expects values, internal or csv, not \"%1\"")
                             .arg(v);
                     o.dataLayout = v;
                     return {};
                 },
                 {"--data"}});
    t.push_back({"--code",
                 "ansi|oem",
                 "code page of the --data files (default ansi: Windows-1251; oem: CP866)",
                 [](CliOptions& o, const QString& v) -> QString {
                     if (v != "ansi" && v != "oem")
                         return QStringLiteral("--code expects ansi or oem, not \"%1\"").arg(v);
                     // Any other word has already failed, so dataOem is true only for "oem".
                     o.dataOem = v == "oem";
                     return {};
                 },
                 {"--data"}});
    t.push_back({"--digits",
                 "D",
                 "digits after the point in the --data files (0..15, default 3)",
                 [](CliOptions& o, const QString& v) {
                     return ReadInt("--digits", v, 0, 15, o.dataDigits);
                 },
                 {"--data"}});
    t.push_back({"--pdf",
                 "FILE",
                 "print every result window into one PDF file, a page each, as Print all does",
                 [](CliOptions& o, const QString& v) -> QString {
                     o.pdfFile = v;
                     return {};
                 },
                 {Lag}});
    t.push_back({"--landscape",
                 "",
                 "landscape pages for --pdf (portrait otherwise)",
                 [](CliOptions& o, const QString&) -> QString {
                     o.landscape = true;
                     return {};
                 },
                 {"--pdf"}});
    t.push_back({"--margins",
                 "L,T,R,B",
                 "page margins for --pdf in inches (default 1,1,1,1)",
                 [](CliOptions& o, const QString& v) -> QString {
                     // Exactly four comma-separated parts are required, each trimmed, so "1, 0.5
                     // ,1,1" passes.
                     const QStringList parts = v.split(',');
                     bool ok = parts.size() == 4;
                     for (int i = 0; ok && i < 4; ++i) {
                         o.margins[i] = parts[i].trimmed().toDouble(&ok);
                         ok = ok && o.margins[i] >= 0.0 && o.margins[i] <= 10.0;
                     }
                     if (!ok)
                         return QStringLiteral("--margins expects four numbers of inches from 0 "
                                               "to 10, such as 1,1,1,1, not \"%1\"")
                             .arg(v);
                     return {};
                 },
                 {"--pdf"}});
    t.push_back({"--wcorr",
                 "",
                 "write the w-correlations of the elementary components (wcorr.txt) and the "
                 "period of each eigenvector (periods.txt)",
                 [](CliOptions& o, const QString&) -> QString {
                     o.wcorr = true;
                     return {};
                 },
                 {Lag, "--out"}});
    t.push_back({"--suggest",
                 "",
                 "print the suggested groups (trend, harmonic pairs, noise); with --out also "
                 "groups.txt",
                 [](CliOptions& o, const QString&) -> QString {
                     o.suggest = true;
                     return {};
                 },
                 {Lag}});
    t.push_back({"--pictures",
                 "DIR",
                 "draw every result window into DIR, one picture each, named by position and "
                 "caption (01-time-series.png ...)",
                 [](CliOptions& o, const QString& v) -> QString {
                     o.picturesDir = v;
                     return {};
                 },
                 {Lag}});
    t.push_back(
        {"--format",
         "png|svg|wmf|bmp",
         "file format of the --pictures (default png)",
         [](CliOptions& o, const QString& v) -> QString {
             static const QStringList formats = {"png", "svg", "wmf", "bmp"};
             if (!formats.contains(v.toLower()))
                 return QStringLiteral("--format expects png, svg, wmf or bmp, not \"%1\"").arg(v);
             // Stored in lower case, so "PNG" becomes "png".
             o.pictureFormat = v.toLower();
             return {};
         },
         {"--pictures"}});
    t.push_back({"--size", "WxH",
                 "size of the --image picture (default 800x500) or of the --pictures (default "
                 "900x600) in pixels",
                 [](CliOptions& o, const QString& v) -> QString {
                     // The x may be either case. "800x500" gives 800 and 500; "800x" leaves the
                     // height unparsed and "800x500x2" has three parts, so both fail.
                     const QStringList wh = v.toLower().split('x');
                     bool okW = false, okH = false;
                     const int w = wh.size() == 2 ? wh[0].toInt(&okW) : 0;
                     const int h = wh.size() == 2 ? wh[1].toInt(&okH) : 0;
                     // Both sides must lie in 50..10000.
                     if (!okW || !okH || w < 50 || h < 50 || w > 10000 || h > 10000)
                         return QStringLiteral(
                                    "--size expects WxH from 50x50 to 10000x10000, not \"%1\"")
                             .arg(v);
                     o.size = QSize(w, h);
                     return {};
                 }});
    t.push_back({"--options", "FILE",
                 "the look of the --image picture or the --pictures, from an options file the "
                 "program saved "
                 "(default: VEVEVORO.OPT of the current folder, when there is one)",
                 [](CliOptions& o, const QString& v) -> QString {
                     o.optionsFile = v;
                     return {};
                 }});
    t.push_back({"--save-options", "FILE",
                 "write the options a new result window gets (the default file or the built-in "
                 "values, --options over them) into FILE",
                 [](CliOptions& o, const QString& v) -> QString {
                     o.saveOptions = v;
                     return {};
                 }});
    t.push_back({"--lang", "en|ru", "language of the report lines and pictures (default en)",
                 [](CliOptions& o, const QString& v) -> QString {
                     // Only the lower-case words match here.
                     if (v == "ru")
                         o.russian = true;
                     else if (v == "en")
                         o.russian = false;
                     else
                         return "--lang expects en or ru";
                     return {};
                 }});
    t.push_back({"--structured", "", "the file is laid out in columns",
                 [](CliOptions& o, const QString&) -> QString {
                     o.format.Structured = true;
                     return {};
                 }});
    t.push_back({"--names",
                 "",
                 "columns: the first data line names the variables",
                 [](CliOptions& o, const QString&) -> QString {
                     o.format.NamesPresent = true;
                     return {};
                 },
                 {"--structured"}});
    // Without names the structured layout reads the first column, as the program does.
    t.push_back({"--column",
                 "NAME|N",
                 "named columns: the variable to analyse (default 1)",
                 [](CliOptions& o, const QString& v) -> QString {
                     // Kept as the given text; nothing here tells a name from a number.
                     o.column = v;
                     return {};
                 },
                 {"--structured", "--names"}});
    t.push_back({"--comma", "", "numbers use a decimal comma",
                 [](CliOptions& o, const QString&) -> QString {
                     o.format.DecimalPoint = false;
                     return {};
                 }});
    t.push_back({"--oem", "", "lines are in the OEM code page (CP866)",
                 [](CliOptions& o, const QString&) -> QString {
                     o.format.AnsiCode = false;
                     return {};
                 }});
    t.push_back({"--help", "", "show this text", [](CliOptions& o, const QString&) -> QString {
                     o.help = true;
                     return {};
                 }});
    return t;
}

} // namespace

const std::vector<OptionSpec>& OptionTable() {
    // Built on the first call and reused by Parse and UsageText.
    static const std::vector<OptionSpec> table = BuildTable();
    return table;
}

namespace {

// The options of the chain, which the program takes too.
const QStringList& ChainOptionNames() {
    // The program's parse allows only these, so output options such as --out or --image are
    // reported there as unknown.
    static const QStringList names = {"--lag",        "--center",      "--normalize", "--precision",
                                      "--components", "--reconstruct", "--mean",      "--forecast",
                                      "--method",     "--solver"};
    return names;
}

// Parses with the options of the table whose names are allowed (all when empty).
std::optional<CliOptions> Parse(const QStringList& args, QString& error,
                                const QStringList& allowed) {
    // Only the tool's parse looks ahead for --solver. In the program's parse o.fast starts false,
    // so a --lag given before "--solver fast" is bounded by the exact limit.
    CliOptions o;
    o.fast = allowed.isEmpty() && FastSolverAsked(args);
    const auto& table = OptionTable();
    QStringList given;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // A word not starting with "--", or a bare "--", is the data file: "a.dat --lag 10" gives
        // file a.dat. A second such word is an error.
        if (!a.startsWith("--") || a == "--") {
            if (!o.file.isEmpty()) {
                error = QStringLiteral("more than one data file given: \"%1\"").arg(a);
                return std::nullopt;
            }
            o.file = a;
            continue;
        }
        QString name = a, value;
        bool inlineValue = false;
        // Only an '=' after the first character splits: "--lag=10" gives --lag and 10, while
        // "--lag=" gives an empty inline value that is refused below.
        if (const int eq = a.indexOf('='); eq > 0) {
            name = a.left(eq);
            value = a.mid(eq + 1);
            inlineValue = true;
        }
        auto option = std::find_if(table.begin(), table.end(),
                                   [&](const OptionSpec& s) { return s.name == name; });
        // Names outside the allowed list get the same message as names missing from the table.
        if (option == table.end() || (!allowed.isEmpty() && !allowed.contains(name))) {
            error = QStringLiteral("unknown option %1").arg(name);
            return std::nullopt;
        }
        // Repeats are caught by name, so "--lag 10 --lag=20" fails whichever spelling comes
        // second.
        if (given.contains(name)) {
            error = QStringLiteral("%1 is given twice").arg(name);
            return std::nullopt;
        }
        given.append(name);
        // A valued option without '=' takes the next word, whatever it is: "--out --lag" stores
        // "--lag" as the folder.
        if (!option->value.isEmpty() && !inlineValue) {
            if (i + 1 >= args.size()) {
                error = QStringLiteral("%1 needs a value (%2)").arg(name, option->value);
                return std::nullopt;
            }
            value = args[++i];
        } else if (option->value.isEmpty() && inlineValue) {
            error = QStringLiteral("%1 takes no value").arg(name);
            return std::nullopt;
        }
        // Catches "--lag=" and an empty next word.
        if (!option->value.isEmpty() && value.isEmpty()) {
            error =
                QStringLiteral("%1 needs a value (%2), not an empty text").arg(name, option->value);
            return std::nullopt;
        }
        // apply returns an empty text on success; the first error ends the parse.
        if (QString e = option->apply(o, value); !e.isEmpty()) {
            error = e;
            return std::nullopt;
        }
    }
    // --help returns before the needs and every later rule, so "--help" alone needs no file.
    if (o.help) return o;
    // Needs are checked only after every word is read, so their order on the line does not matter:
    // "--method 2 --forecast 5" passes.
    for (const OptionSpec& option : table) {
        if (!given.contains(option.name)) continue;
        for (const QString& needed : option.needs)
            if (!given.contains(needed)) {
                error = QStringLiteral("%1 needs %2").arg(option.name, needed);
                return std::nullopt;
            }
    }
    // --options only changes a picture or a saved options file, so it needs one of the three.
    if (!o.optionsFile.isEmpty() && o.imageOut.isEmpty() && o.picturesDir.isEmpty() &&
        o.saveOptions.isEmpty()) {
        error = "--options needs --image, --pictures or --save-options";
        return std::nullopt;
    }
    if (given.contains("--size") && o.imageOut.isEmpty() && o.picturesDir.isEmpty()) {
        error = "--size needs --image or --pictures";
        return std::nullopt;
    }
    // Saving the options alone needs no data file.
    if (o.file.isEmpty() && !(o.lag == 0 && o.imageOut.isEmpty() && !o.saveOptions.isEmpty())) {
        // A run without a file passes only with no --lag, no --image and a --save-options.
        error = "no data file given";
        return std::nullopt;
    }
    // A run with a file needs --lag unless it only draws the series with --image.
    if (!o.file.isEmpty() && o.lag == 0 && o.imageOut.isEmpty()) {
        error = "--lag is required";
        return std::nullopt;
    }
    if (o.fast && given.contains("--precision")) {
        error = "--precision belongs to the exact solver; --solver fast converges on its own";
        return std::nullopt;
    }
    // --mean restores the mean the centring removed, so it is refused when the code is 0.
    if (o.mean && o.centering == 0) {
        error = "--mean needs centring (--center yes or twice)";
        return std::nullopt;
    }
    // The forecast extends a reconstruction, which needs at least one flag from --reconstruct or
    // --mean.
    if (o.forecast > 0 && o.reconstruct.isEmpty() && !o.mean) {
        error = "--forecast needs a reconstruction (--reconstruct or --mean)";
        return std::nullopt;
    }
    return o;
}

} // namespace

std::optional<CliOptions> ParseArguments(const QStringList& args, QString& error) {
    // The tool's parse: all options allowed, and the fast solver picked up before the loop.
    return Parse(args, error, {});
}

std::optional<CliOptions> ParseProgramArguments(const QStringList& args, QString& error) {
    std::optional<CliOptions> o = Parse(args, error, ChainOptionNames());
    // The program's run opens the named file, so a parse without one is refused here as well.
    if (o && o->file.isEmpty()) {
        error = "no data file given";
        return std::nullopt;
    }
    return o;
}

std::optional<ChainPlan> PlanChain(const CliOptions& o, int n, QString& error) {
    // Checks the options against the series length n, then derives the component count and the
    // reconstruction flags.
    if (o.lag > n - 1) {
        error = QStringLiteral("--lag must not exceed N - 1 = %1").arg(n - 1);
        return std::nullopt;
    }
    // maxP is min(L, K) with K = n - L + 1; for n = 2000 and L = 1000 that is min(1000, 1001) =
    // 1000.
    const int maxP = std::min(o.lag, n - o.lag + 1);
    ChainPlan plan;
    // An explicit count wins. Otherwise the exact solver takes maxP, and the fast one
    // FastDefaultComponents capped by maxP and L - 2. With fast and L = 2 the default falls to
    // maxP, which then fails the L - 2 check.
    plan.components = o.components          ? o.components
                      : o.fast && o.lag > 2 ? std::min({FastDefaultComponents, maxP, o.lag - 2})
                                            : maxP;
    if (plan.components > maxP) {
        error = QStringLiteral("--components must not exceed min(L, K) = %1").arg(maxP);
        return std::nullopt;
    }
    // The fast solver has two further limits, at most L - 2 components and at most
    // MaxLeadingCount(L); each error quotes its bound.
    if (o.fast && plan.components > o.lag - 2) {
        error = MathemMessage(MathemText::FastTooManyComponents, std::max(0, o.lag - 2));
        return std::nullopt;
    }
    if (o.fast && plan.components > MaxLeadingCount(o.lag)) {
        error = MathemMessage(MathemText::FastTooLarge, MaxLeadingCount(o.lag));
        return std::nullopt;
    }
    // There is one flag per component plus index 0 for the mean, all off at first: five components
    // give six flags.
    plan.flags.assign(static_cast<size_t>(plan.components) + 1, 0);
    plan.flags[0] = o.mean ? 1 : 0;
    const ReconstructList list =
        o.reconstruct.isEmpty() ? ReconstructList{} : ParseReconstructList(o.reconstruct).value();
    plan.trend = list.trend;
    plan.season = list.season;
    // trend and season are refused with fewer than two components; when both are given, the
    // message names trend.
    if ((plan.trend || plan.season) && plan.components < 2) {
        error = QStringLiteral("--reconstruct %1 needs at least two components")
                    .arg(plan.trend ? "trend" : "season");
        return std::nullopt;
    }
    // ParseComponentList returns the numbers sorted, unique and at least 1. The first number past
    // the count stops the plan: "1-12" with 10 components names 11.
    for (int c : list.numbers) {
        if (c > plan.components) {
            error = QStringLiteral("--reconstruct names component %1, but only %2 are computed")
                        .arg(c)
                        .arg(plan.components);
            return std::nullopt;
        }
        plan.flags[static_cast<size_t>(c)] = 1;
    }
    // The forecast length is bounded by MaxForecastCount(n), and a negative bound is shown as 0.
    if (o.forecast > 0 && o.forecast > MaxForecastCount(n)) {
        error = MathemMessage(MathemText::ForecastTooLong, std::max(0, MaxForecastCount(n)));
        return std::nullopt;
    }
    return plan;
}

QString UsageText() {
    QString s =
        "usage: marvolenti-cli FILE --lag L [options]\n"
        "       marvolenti-cli FILE --image OUT [--size WxH] [--options FILE.opt] [options]\n"
        "       marvolenti-cli FILE --lag L --pictures DIR [--format png|svg|wmf|bmp] "
        "[--size WxH] [options]\n"
        "       marvolenti-cli --save-options FILE.opt [--options FILE.opt]\n";
    // Each row gives one line: the name and placeholder padded to 28 characters, then the help. A
    // longer left part pushes the help right and is not cut.
    for (const auto& option : OptionTable()) {
        QString left = "  " + option.name + (option.value.isEmpty() ? "" : " " + option.value);
        s += left.leftJustified(28) + " " + option.help + "\n";
    }
    s += "Each option may be given once. A run that fails leaves no result files.\n";
    return s;
}

bool NeedsGrouping(const CliOptions& o) {
    // Grouping is needed for --wcorr, --suggest, or a --reconstruct list naming trend or season.
    // An empty or unparsable list gives no grouping.
    if (o.wcorr || o.suggest) return true;
    const auto list = ParseReconstructList(o.reconstruct);
    return list && (list->trend || list->season);
}

std::optional<ReconstructList> ParseReconstructList(const QString& list) {
    ReconstructList out;
    QStringList numbers;
    // The words trend and season are matched after trimming, in lower case only; every other part
    // goes to the number list. For example, "trend,season,7" gives both flags and {7}.
    for (const QString& raw : list.split(',')) {
        const QString part = raw.trimmed();
        if (part == QLatin1String("trend"))
            out.trend = true;
        else if (part == QLatin1String("season"))
            out.season = true;
        else
            numbers << part;
    }
    if (!numbers.isEmpty()) {
        const auto parsed = ParseComponentList(numbers.join(','));
        if (!parsed) return std::nullopt;
        out.numbers = *parsed;
    }
    // A list that leaves neither numbers nor words, or whose numbers fail, gives nothing.
    if (out.numbers.empty() && !out.trend && !out.season) return std::nullopt;
    return out;
}

std::optional<std::vector<int>> ParseComponentList(const QString& list) {
    std::vector<int> out;
    const QStringList parts = list.split(',');
    for (const QString& raw : parts) {
        const QString part = raw.trimmed();
        // A negative number fails: "-2" splits into "" and "2", and the empty end does not parse.
        const QStringList ends = part.split('-');
        bool ok1 = false, ok2 = false;
        if (ends.size() == 1) {
            const int v = ends[0].toInt(&ok1);
            if (!ok1 || v < 1) return std::nullopt;
            out.push_back(v);
        } else if (ends.size() == 2) {
            const int a = ends[0].toInt(&ok1), b = ends[1].toInt(&ok2);
            // A range needs 1 <= a <= b <= 8191; single numbers have no upper cap here.
            if (!ok1 || !ok2 || a < 1 || b < a || b > 8191) return std::nullopt;
            for (int v = a; v <= b; ++v)
                out.push_back(v);
        } else {
            return std::nullopt;
        }
    }
    // Sorted, with repeats dropped, so " 3-5, 1,4" gives 1,3,4,5.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    if (out.empty()) return std::nullopt;
    return out;
}

} // namespace marv::cli
