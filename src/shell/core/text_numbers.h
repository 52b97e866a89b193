/*
 * Gives each text of the bilingual table a named number for LoadText; the names hold values only,
 * no logic. Blocks follow the windows and stages that show the texts, but a block's numbers are
 * not always contiguous. Several names share one number on purpose, and some blocks take numbers
 * lying inside other blocks' ranges. Numbers up to 380 index the table itself, and numbers from
 * 1000 lie beyond it. Before giving a new name a number, search this file for that number, so an
 * existing text is not taken over by accident.
 */
#pragma once
// Names for the numbers of the bilingual text table (LoadText(k)), so callers read
// LoadText(txt::SaveReportQuery) instead of a bare number. Numbers are stable: new
// names are only ever added.

namespace marv::txt {

// Main window: title, menus, hints, dialogs.
inline constexpr int ProgramName = 0;
// For menu items 6 to 26, the hint number is the menu number plus 21. For example, MenuOpen 6
// pairs with HintOpen 27, and MenuAbout 26 with HintAbout 47. The top-level menus 1 to 5 have no
// hint.
inline constexpr int MenuFile = 1;
inline constexpr int MenuView = 2;
inline constexpr int MenuCalc = 3;
inline constexpr int MenuWindows = 4;
inline constexpr int MenuHelp = 5;
inline constexpr int MenuOpen = 6;
inline constexpr int MenuSaveData = 7;
inline constexpr int MenuSaveImage = 8;
inline constexpr int MenuPreview = 9;
inline constexpr int MenuPrinterSetup = 10;
inline constexpr int MenuPrint = 11;
inline constexpr int MenuPrintAll = 12;
inline constexpr int MenuExit = 13;
inline constexpr int MenuReport = 14;
inline constexpr int MenuInfo = 15;
inline constexpr int MenuData = 16;
inline constexpr int MenuTransformation = 17;
inline constexpr int MenuDecomposition = 18;  // shown after a literal "&"
inline constexpr int MenuReconstruction = 19; // shown after a literal "&"
inline constexpr int MenuForecast = 20;
inline constexpr int MenuCascade = 21;
inline constexpr int MenuArrangeIcons = 22;
inline constexpr int MenuMinimizeAll = 23;
inline constexpr int MenuRestoreAll = 24;
inline constexpr int MenuHelpContents = 25;
inline constexpr int MenuAbout = 26;
inline constexpr int HintOpen = 27;
inline constexpr int HintSaveData = 28;
inline constexpr int HintSaveImage = 29;
inline constexpr int HintPreview = 30;
inline constexpr int HintPrinterSetup = 31;
inline constexpr int HintPrint = 32;
inline constexpr int HintPrintAll = 33;
inline constexpr int HintExit = 34;
inline constexpr int ReportTitle = 35;    // also the hint of the Report menu item
inline constexpr int StateInfoTitle = 36; // also the hint of the Info menu item
inline constexpr int HintData = 37;
inline constexpr int HintTransformation = 38;
inline constexpr int HintDecomposition = 39;
inline constexpr int HintReconstruction = 40;
inline constexpr int HintForecast = 41;
inline constexpr int HintCascade = 42;
inline constexpr int HintArrangeIcons = 43;
inline constexpr int HintMinimizeAll = 44;
inline constexpr int HintRestoreAll = 45;
inline constexpr int HintHelpContents = 46;
inline constexpr int HintAbout = 47;
// Tool button captions run from 48 to 61 in menu order, with no fixed offset from the menu
// numbers. Save image, printer setup, print all and the window items have no button here.
inline constexpr int ButtonOpen = 48;
inline constexpr int ButtonSaveData = 49;
inline constexpr int ButtonPreview = 50;
inline constexpr int ButtonPrint = 51;
inline constexpr int ButtonExit = 52;
inline constexpr int ButtonReport = 53;
inline constexpr int ButtonInfo = 54;
inline constexpr int ButtonData = 55;
inline constexpr int ButtonTransformation = 56;
inline constexpr int ButtonDecomposition = 57;
inline constexpr int ButtonReconstruction = 58;
inline constexpr int ButtonForecast = 59;
inline constexpr int ButtonPrevious = 60;
inline constexpr int ButtonNext = 61;
inline constexpr int SaveReportQuery = 62;
inline constexpr int CloseSession = 63;
inline constexpr int DataFileFilter = 64;
inline constexpr int OpenDataFileTitle = 65;
inline constexpr int BitmapFilter = 66;
inline constexpr int ReportFileFilter = 67;

// Common captions and input errors.
inline constexpr int NumberIsWrong = 75;
// The common captions are spread through the dialog blocks. 75 and 77 sit among the margins texts,
// and No 96 and Yes 97 sit between Structured 95 and DecimalComma 98.
inline constexpr int Cancel = 77;
inline constexpr int No = 96;
inline constexpr int Yes = 97;

// Print preview and the margins dialog.
inline constexpr int PreviewPrintHint = 150; // the same "Print|" as the report editor's button
// The preview hints take 69 to 74, between the main window's last number 67 and NumberIsWrong 75.
inline constexpr int PreviewLandscapeHint = 69;
inline constexpr int PreviewPortraitHint = 70;
inline constexpr int PreviewZoomOutHint = 71;
inline constexpr int PreviewZoomInHint = 72;
inline constexpr int PreviewMarginsHint = 73;
inline constexpr int PreviewTitle = 74;
// The margins dialog uses title 76, then 78 to 87, stepping over Cancel 77.
inline constexpr int MarginsTitle = 76;
inline constexpr int MarginsGroup = 78;
inline constexpr int MarginLeft = 79;
inline constexpr int MarginRight = 80;
inline constexpr int MarginTop = 81;
inline constexpr int MarginBottom = 82;
inline constexpr int MeasureGroup = 83;
inline constexpr int UnitMillimetres = 84;
inline constexpr int UnitCentimetres = 85;
inline constexpr int UnitInches = 86;
inline constexpr int MarginsDefaultButton = 87;

// Source data format dialog and variable choice.
inline constexpr int SourceFormatTitle = 88;
inline constexpr int FileFormatGroup = 89;
inline constexpr int VariableNamesGroup = 90;
inline constexpr int DecimalSymbolGroup = 91;
inline constexpr int CodeGroup = 92;
inline constexpr int ViewButton = 93;
inline constexpr int Unstructured = 94;
inline constexpr int Structured = 95;
inline constexpr int DecimalComma = 98;
inline constexpr int DecimalPoint = 99;
inline constexpr int SelectVariable = 100;

// Transformation dialog.
inline constexpr int TooFewPoints = 101;
inline constexpr int TransformParamsTitle = 102;
inline constexpr int CutPage = 103;
inline constexpr int LinearPage = 104;
inline constexpr int FromLabel = 105;
inline constexpr int ToLabel = 106;
// Number 107 is also OptGridStep in the graph options block, so changing this text changes both
// dialogs.
inline constexpr int StepLabel = 107;
inline constexpr int LinearHelp = 108;
inline constexpr int SourceButton = 109;
inline constexpr int SourceButtonHint = 110;

// Decomposition dialogs.
inline constexpr int DecompParamsTitle = 111;
inline constexpr int LagLabel = 112;
inline constexpr int CenterGroup = 113;
inline constexpr int NormalizeGroup = 114;
inline constexpr int InAdditionButton = 115;
// Twice 116 belongs to the dialog. The decomposition stage uses its own TwiceWord 328, so the two
// texts are separate entries.
inline constexpr int Twice = 116;
inline constexpr int AdditionalParamsTitle = 117;
inline constexpr int PrecisionOfComputation = 118;
inline constexpr int NumberOfComponents = 119;
inline constexpr int MaximumItem = 120;
inline constexpr int CountLabel = 121;

// Reconstruction and forecast dialogs.
inline constexpr int ReconstParamsTitle = 122;
inline constexpr int SelectedComponents = 123;
inline constexpr int SelectedSet = 124;
inline constexpr int TotalVar = 125;
inline constexpr int AverageEntry = 126;
inline constexpr int ComponentEntry = 127;
inline constexpr int ForecastParamsTitle = 128;
inline constexpr int ForecastPoints = 129;
inline constexpr int MethodGroup = 130;

// Precision entry, message box, progress window, data views.
inline constexpr int EnterPrecisionTitle = 131;
inline constexpr int PrecisionLabel = 132;
// Message box titles run from 133 to 136 and button captions from 137 to 141. Number 144, between
// StopButton and DataViewTitle, belongs to PairsEvenOdd.
inline constexpr int WarningTitle = 133;
inline constexpr int ErrorTitle = 134;
inline constexpr int InformationTitle = 135;
inline constexpr int ConfirmationTitle = 136;
inline constexpr int AbortButton = 137;
inline constexpr int RetryButton = 138;
inline constexpr int IgnoreButton = 139;
inline constexpr int AllButton = 140;
inline constexpr int HelpButton = 141;
inline constexpr int StopQuery = 142;
inline constexpr int StopButton = 143;
inline constexpr int DataViewTitle = 145;
inline constexpr int MenuPrecision = 146;

// Report editor.
inline constexpr int CantPrint = 147;
// The report editor block runs from 147 to 169 without gaps, and each menu item is followed by its
// hint, for example MenuCut 159 and HintCut 160. HintExitEditor 157 has no menu entry here, and
// MenuEdit 158 has no hint. EditorPrintButton 150 is shared with the preview.
inline constexpr int SaveChangesQuery = 148;
inline constexpr int EditorSaveButton = 149;
inline constexpr int EditorPrintButton = 150;
inline constexpr int MenuSaveAnsi = 151;
inline constexpr int HintSaveAnsi = 152;
inline constexpr int MenuSaveOem = 153;
inline constexpr int HintSaveOem = 154;
inline constexpr int MenuPrintText = 155;
inline constexpr int HintPrintText = 156;
inline constexpr int HintExitEditor = 157;
inline constexpr int MenuEdit = 158;
inline constexpr int MenuCut = 159;
inline constexpr int HintCut = 160;
inline constexpr int MenuCopy = 161;
inline constexpr int HintCopy = 162;
inline constexpr int MenuPaste = 163;
inline constexpr int HintPaste = 164;
inline constexpr int MenuDelete = 165;
inline constexpr int HintDelete = 166;
inline constexpr int MenuSelectAll = 167;
inline constexpr int HintSelectAll = 168;
inline constexpr int TextFileFilter = 169;

// Save data dialogs and the picture save dialogs of the graph panels.
inline constexpr int SaveParamsTitle = 170;
// The CSV format texts are not here; they are FormatCsv 1100 and CsvFilter 1101 in the range
// beyond the table.
inline constexpr int SaveFormatGroup = 171;
inline constexpr int FormatValuesItself = 172;
inline constexpr int FormatInternal = 173;
inline constexpr int OutputPrecisionGroup = 174;
inline constexpr int SaveCodeGroup = 175;
inline constexpr int DataCommentaryGroup = 176;
inline constexpr int MetafileFilter = 177;

// Pair entry dialog.
inline constexpr int EnterPairTitle = 178;
inline constexpr int FirstFunction = 179;
inline constexpr int SecondFunction = 180;

// About box.
inline constexpr int AboutFaxLabel = 181;
inline constexpr int AboutTitle = 182;
inline constexpr int AboutProductName = 183;
inline constexpr int AboutVersion = 184;
inline constexpr int AboutEmailLabel = 185;
inline constexpr int AboutDescription = 186;

// Graph options dialogs (single graph, line graphs, phase graphs, multigraph).
inline constexpr int OptFunctionNumber = 187;
inline constexpr int OptLegendsGroup = 188;
// Number 189 is also HintGraphics1DOptions in the multigraphics block, so changing this title also
// changes that hint.
inline constexpr int Graphics1DOptionsTitle = 189;
inline constexpr int OptPageAxisX = 190;
inline constexpr int OptPageAxisY = 191;
inline constexpr int OptPageCaptions = 192;
inline constexpr int OptPageColors = 193;
inline constexpr int OptPageFunction = 194;
// Graph option captions fill 187 to 228 without a break. Later option texts take 234, 236 and 237,
// and three reuse the numbers 107, 296 and 306 of other blocks.
inline constexpr int OptAuto = 195;
inline constexpr int OptScaleGroup = 196;
inline constexpr int OptMinimum = 197;
inline constexpr int OptShow = 198;
inline constexpr int OptFontButton = 199;
inline constexpr int OptMaximum = 200;
inline constexpr int OptScaleLabelsGroup = 201;
inline constexpr int OptGridFrom = 202;
inline constexpr int OptLegendText = 203;
inline constexpr int OptPrecisionGroup = 204;
inline constexpr int OptVisiblePoints = 205;
inline constexpr int OptGridGroup = 206;
inline constexpr int OptColor = 207;
inline constexpr int OptStyle = 208;
inline constexpr int OptFieldWidthGroup = 209;
inline constexpr int OptTopCaptionGroup = 210;
inline constexpr int OptBottomCaptionGroup = 211;
inline constexpr int OptGraphTitleGroup = 212;
inline constexpr int OptWidth = 213;
inline constexpr int OptInternalRegionGroup = 214;
inline constexpr int OptExternalRegionGroup = 215;
inline constexpr int OptFrame = 216;
inline constexpr int OptBackground = 217;
inline constexpr int OptZeroAxesGroup = 218;
inline constexpr int OptLineGroup = 219;
inline constexpr int OptPointGroup = 220;
inline constexpr int OptShowFunctionGraph = 221;
inline constexpr int OptMarkerPoint = 222;
inline constexpr int OptMarkerCircle = 223;
inline constexpr int OptMarkerRectangle = 224;
inline constexpr int OptMarkerTriangle = 225;
inline constexpr int OptScaleOfGraphGroup = 226;
inline constexpr int OptScaleOwn = 227;
inline constexpr int OptScaleCommon = 228;
// Number 234 lies inside the multigraphics range and is also HintGraphics2DOptions.
inline constexpr int Graphics2DOptionsTitle = 234;
inline constexpr int OptPageLocation = 236;
inline constexpr int OptPageTitle = 237;
inline constexpr int OptPageCommentaries = 306; // the same "Commentaries" as the load information
// Numbers 239 and 240 fall between the multigraphics texts PairNotFound 238 and
// MenuMultiIndividual 241.
inline constexpr int OptRowCount = 239;
inline constexpr int OptColumnCount = 240;
inline constexpr int OptGridStep = 107;  // the same "Step :" as the transformation dialog
inline constexpr int OptPointSize = 296; // the same "Size :" as the load information

// Result window menus, the options file commands and their messages.
inline constexpr int MenuActions = 260;
// The result window texts take 260 to 274 without gaps.
inline constexpr int MenuMode = 261;
inline constexpr int MenuOptions = 262;
inline constexpr int MenuGraphicsOptions = 263;
inline constexpr int MenuSaveOptions = 264;
inline constexpr int MenuLoadOptions = 265;
inline constexpr int MenuAlignGraphs = 266;
inline constexpr int MenuTopGraphOptions = 267;
inline constexpr int MenuBottomGraphOptions = 268;
inline constexpr int SeparatorHint = 269;
inline constexpr int OptionsFileFilter = 270;
inline constexpr int LoadOptionsTitle = 271;
inline constexpr int SaveOptionsTitle = 272;
inline constexpr int BadOptionsFile = 273;
inline constexpr int CantWriteOptions = 274;

// Multigraphics window.
inline constexpr int MenuFindPair = 275;
// The multigraphics names are scattered: 275 to 281, 293, 229 to 238, the odd numbers 241, 243,
// 245, 253 and 255 among the popup texts, and the free numbers 68 and 144.
inline constexpr int MenuIndividualGraphics = 276;
inline constexpr int MenuPairGraphics = 277;
inline constexpr int PairOfGraphs1D = 278; // menu item and tool button hint
inline constexpr int Graph2DRunningPoint = 279;
inline constexpr int Graphs2D = 280; // menu item and tool button hint
inline constexpr int MenuGraphics1D = 281;
inline constexpr int MenuGraphics2D = 293;
inline constexpr int MenuMultiIndividual = 241;
inline constexpr int MenuMultiPair = 243;
inline constexpr int MenuPairCombination = 245;
inline constexpr int PairsAll = 253;
inline constexpr int PairsNear = 255;
// Numbers 68 and 144 are taken from inside the main window and message box ranges, so no other
// name there may use them.
inline constexpr int PairsOddEven = 68;
inline constexpr int PairsEvenOdd = 144;
inline constexpr int HintGraphics1DOptions = 189; // the line-graph dialog's own title
inline constexpr int HintGraphics2DOptions = 234; // the phase-graph dialog's own title
inline constexpr int HintMultiIndividualOptions = 229;
inline constexpr int HintMultiPairOptions = 230;
inline constexpr int Graphs1DHint = 231;
inline constexpr int Graph2DHint = 232;
inline constexpr int ScrollingGraphsHint = 233;
inline constexpr int ValuesMustDiffer = 235;
inline constexpr int PairNotFound = 238;

// Graph panel popup menu, scroll bar and running point. The first items share the
// texts of the main window's File and View menus.
inline constexpr int PopupData = 16;
// The popup owns every number from 242 to 256 that the multigraphics block does not, so 250 to 252
// and 246 to 249 run on without a break.
inline constexpr int PopupDataHint = 242;
inline constexpr int PopupSaveData = 7;
inline constexpr int PopupSaveDataHint = 244;
inline constexpr int PopupSaveImage = 8;
inline constexpr int PopupAsMetafile = 246;
inline constexpr int PopupSaveMetafileHint = 247;
inline constexpr int PopupAsBitmap = 248;
inline constexpr int PopupSaveBitmapHint = 249;
inline constexpr int PopupCopyImage = 250;
inline constexpr int PopupCopyMetafileHint = 251;
inline constexpr int PopupCopyBitmapHint = 252;
inline constexpr int PopupPreview = 9;
inline constexpr int PopupPreviewHint = 254;
inline constexpr int PopupPrint = 11;
inline constexpr int PopupPrintHint = 256;
inline constexpr int GraphScrollingHint = 257;
inline constexpr int RunPanelHint = 258;
inline constexpr int PointNumberLabel = 259; // "# : ", also the corner cell of the data grids

// Picture formats beyond metafile and bitmap.
inline constexpr int PopupAsSvg = 282;
// The SVG and PNG texts take 282 to 285. Their save hints are HintSaveImageSvg 1009 and
// HintSaveImagePng 1010, beyond the table.
inline constexpr int PopupAsPng = 283;
inline constexpr int SvgFilter = 284;
inline constexpr int PngFilter = 285;

// Data file reading.
inline constexpr int CantOpenFile = 286;
// The data file errors take 286 to 291 without gaps. The help message 292 and MenuGraphics2D 293
// come next.
inline constexpr int FileDoesNotExist = 287;
inline constexpr int FileIsFolder = 288;
inline constexpr int FileCannotBeRead = 289;
inline constexpr int FileIsBinary = 290;
inline constexpr int FileIsEmpty = 291;

// Help.
inline constexpr int HelpPageNotFound = 292;

// Load information and series checks.
inline constexpr int SeriesWord = 294;
inline constexpr int LoadFromFile = 295;
// Numbers 296 and 306 of this block are reused by the graph options dialog as OptPointSize and
// OptPageCommentaries.
inline constexpr int SizeLabel = 296;
inline constexpr int Bytes = 297;
inline constexpr int TimeLabel = 298;
inline constexpr int SourceSeriesInfo = 299;
inline constexpr int SourceTitleLabel = 300;
inline constexpr int ChosenVariable = 301;
inline constexpr int LengthWord = 302;
inline constexpr int PointsWord = 303;
inline constexpr int MinimumWord = 304;
inline constexpr int MaximumWord = 305;
inline constexpr int Commentaries = 306;
inline constexpr int SourceFileError = 307;
inline constexpr int LengthOutOfRange = 308;
inline constexpr int SeriesIsConstant = 309;

// Transformation stage.
inline constexpr int TransfCaption = 310;
// CutShort 311 and LinShort 312 are separate entries from the dialog page names CutPage 103 and
// LinearPage 104.
inline constexpr int CutShort = 311;
inline constexpr int LinShort = 312;
inline constexpr int TimeSeriesTitle = 313;
inline constexpr int TransformDone = 314;
inline constexpr int TransformParams = 315;
inline constexpr int CutLine = 316;
inline constexpr int LinearLine = 317;
inline constexpr int ReturnToSource = 318;
inline constexpr int CurrentSeriesInfo = 319;
inline constexpr int LengthPoints = 320;
inline constexpr int MinimumValue = 321;
inline constexpr int MaximumValue = 322;
inline constexpr int CurrentIsSource = 323;

// Decomposition stage.
inline constexpr int DecompCaptionWord = 324;
// NoWord 326, YesWord 327 and TwiceWord 328 are separate from the dialog captions No 96, Yes 97
// and Twice 116.
inline constexpr int CentCaption = 325;
inline constexpr int NoWord = 326;
inline constexpr int YesWord = 327;
inline constexpr int TwiceWord = 328;
inline constexpr int NormCaption = 329;
inline constexpr int AverageTitle = 330;
inline constexpr int StandardTitle = 331;
inline constexpr int SecondMomentsTitle = 332;
inline constexpr int CorrelationFunction = 333;
inline constexpr int CovariationFunction = 334;
inline constexpr int EvalPercents = 335;
inline constexpr int EvalCumulative = 336;
inline constexpr int EvalInPercentsTitle = 337;
inline constexpr int EvalRoots = 338;
inline constexpr int EvalLogs = 339;
inline constexpr int EigenvaluesTitle = 340;
inline constexpr int EigenvectorsTitle = 341;
inline constexpr int EigenvectorPrefix = 342;
inline constexpr int PrincipalComponentsTitle = 343;
inline constexpr int ComponentPrefix = 344;
inline constexpr int DecompDone = 345;
inline constexpr int DecompParams = 346;
inline constexpr int LagLine = 347;
inline constexpr int CenterLine = 348;
inline constexpr int NormalizeLine = 349;
inline constexpr int PrecisionLine = 350;
inline constexpr int ComponentsLine = 351;

// Reconstruction stage.
inline constexpr int ReconstCaptionWord = 352;
// Reconstruction takes 352 to 361 and forecast 362 to 371. The engine messages take 372 to 375 and
// the report 376 to 380, all without gaps. 380 is the highest table number named here.
inline constexpr int AverageShort = 353;
inline constexpr int PcShort = 354;
inline constexpr int ReconstructedSeries = 355;
inline constexpr int SourceAndReconstructedTitle = 356;
inline constexpr int ResidualsTitle = 357;
inline constexpr int ReconstDone = 358;
inline constexpr int ReconstParams = 359;
inline constexpr int AverageLine = 360;
inline constexpr int ComponentsUsedLine = 361;

// Forecast stage.
inline constexpr int ForecastCaptionWord = 362;
inline constexpr int ForecastCaptionParams = 363;
inline constexpr int ForecastLegend = 364;
inline constexpr int ForecastTitle = 365;
inline constexpr int PseudoReconstTitle = 366;
inline constexpr int ForecastDone = 367;
inline constexpr int ForecastParams = 368;
inline constexpr int ForecastPointsLine = 369;
inline constexpr int ForecastMethodLine = 370;
inline constexpr int ForecastWillBeBad = 371;

// Numerical engine messages.
inline constexpr int CantNormalize = 372;
inline constexpr int CorrelationMatrixZero = 373;
inline constexpr int CantForecast = 374;
inline constexpr int NoForecast = 375;

// Report.
inline constexpr int CantAddReportLine = 376;
inline constexpr int ReportClipboardCopy = 377;
inline constexpr int ReportGraphSaved = 378;
inline constexpr int ReportDataSaved = 379;
inline constexpr int SessionStart = 380;

// Texts added beyond the table (ExtraTextFirst on).
inline constexpr int NotAvailableYet = 1000;
// Beyond the table, names group in blocks starting at 1000, 1020, 1040, 1100, 1200, 1300 and 1400.
// Each block leaves unused numbers after its last name.
inline constexpr int CantWriteFile = 1001;
inline constexpr int ValuesOverflow = 1002;
inline constexpr int ForecastTooLong = 1003;
inline constexpr int HelpBack = 1004;
inline constexpr int HelpForward = 1005;
inline constexpr int HelpNotAvailable = 1006;
inline constexpr int HelpFolderNotFound = 1007;
inline constexpr int HelpInvalidEntry = 1008;
inline constexpr int HintSaveImageSvg = 1009;
inline constexpr int HintSaveImagePng = 1010;
inline constexpr int NotANumber = 1020; // a number field of an options dialog

// Analysis stages.
inline constexpr int NotEnoughMemory = 1040;

// Data view and save.
inline constexpr int FormatCsv = 1100;
// The data view and save additions run from 1100 to 1104.
inline constexpr int CsvFilter = 1101;
inline constexpr int FolderDoesNotExist = 1102;
inline constexpr int WriteNotPermitted = 1103;
inline constexpr int PathIsFolder = 1104;

// Printing into a PDF file, the margins dialog's checks, the report editor.
inline constexpr int PdfFileFilter = 1200;
inline constexpr int PrintToPdfTitle = 1201;
// MarginNegative 1202 is a check of the margins dialog, whose other texts are 76 to 87.
inline constexpr int MarginNegative = 1202;
inline constexpr int PdfWrittenLine = 1203; // the command-line tool's --pdf

// Grouping aid.
inline constexpr int GroupingNeedsTwo = 1300;
// The grouping aid texts run from 1300 to 1318 without gaps.
inline constexpr int GroupTrend = 1301;
inline constexpr int GroupPeriod = 1302;
inline constexpr int GroupNoise = 1303;
inline constexpr int GroupingOnlyTrend = 1304;
inline constexpr int GroupingCaption = 1305;
inline constexpr int GroupingNumber = 1306;
inline constexpr int GroupingShare = 1307;
inline constexpr int GroupingPeriod = 1308;
inline constexpr int GroupingGroup = 1309;
inline constexpr int GroupingReconstruct = 1310;
inline constexpr int GroupingPairText = 1311;
inline constexpr int GroupingHint = 1312;
inline constexpr int GroupingMapName = 1313;
inline constexpr int GroupingMenu = 1314;
inline constexpr int GroupingButtonHint = 1315;
inline constexpr int SuggestedGroups = 1316;
inline constexpr int NoTrendFound = 1317;
inline constexpr int NoSeasonFound = 1318;

// The fast truncated decomposition.
inline constexpr int FastTooManyComponents = 1400;
inline constexpr int FastTooLarge = 1401;
inline constexpr int FastNoConvergence = 1402;
inline constexpr int MethodFastLine = 1403;
// SolverGroup 1405 and its choices 1406 and 1407 follow MethodFastLine 1403, and no name here
// takes 1404.
inline constexpr int SolverGroup = 1405;
inline constexpr int SolverExact = 1406;
inline constexpr int SolverFast = 1407;

} // namespace marv::txt
