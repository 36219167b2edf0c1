// The texts the converter window shows: captions, labels, tooltips and
// message boxes, each used exactly as written here.
#pragma once

namespace quorin::window::texts {

inline constexpr char kApplicationName[] = "Quorin";
inline constexpr char kDialogCaption[] = "Fortran Source Converter";
inline constexpr char kHintLine[] = "Drag and Drop of Files is accepted into this area.";
inline constexpr char kAboutMenuItem[] = "Version Information of Quorin(&A)...";  // string 101

// Tooltips (the list, Start, Break, Quit, Destination Folder).
inline constexpr char kFileListTip[] = "ここにソースファイルをドラッグ＆ドロップこともできます";
inline constexpr char kStartTip[] = "これを押すと変換を開始します";
inline constexpr char kBreakTip[] = "これを押すと中断します";
inline constexpr char kQuitTip[] = "これを押すと終了します";
inline constexpr char kDestinationTip[] = "出力先フォルダを指定することができます";

// Menu 129.
inline constexpr char kFileMenu[] = "File(&F)";
inline constexpr char kOpenItem[] = "Open(&O)";
inline constexpr char kEndItem[] = "End(&E)";
inline constexpr char kHelpMenu[] = "Help(&H)";
inline constexpr char kUsageItem[] = "Usage(&U)";
inline constexpr char kAboutItem[] = "About(&A)";

// File selection.
inline constexpr char kOpenTitle[] = "Select Multi Files of FORTRAN77 :";
inline constexpr char kFortranFilter[] = "FORTRAN77 File (*.f *.for)";
inline constexpr char kAllFilesFilter[] = "All Files (*)";
inline constexpr char kFolderTitle[] = "Select Destination Folder :";
inline constexpr char kFolderNotFound[] = "Folder (%1) is not found.";

// Batch run.
inline constexpr char kErrorHeading[] = "Error: %1%2 :\n";
inline constexpr char kInvalidStatement[] = "Invalid FORTRAN77 Statement encountered.";
inline constexpr char kOutputNotOpened[] = "Output file cannot be opened.";
inline constexpr char kErrorCaption[] = "Error Information";
inline constexpr char kBreakQuestion[] = "Interrupted by User.\nAre you sure to abort?";
inline constexpr char kBreakCaption[] = "BREAK";
inline constexpr char kSummary[] = "%1 Files Completed ! (Error on %2 files)";

// Help and About.
inline constexpr char kHelpFileName[] = "Quorin.chm";
inline constexpr char kHelpPage[] = "/Japanese.htm";
inline constexpr char kHelpMissing[] =
    "HELP is not available because \nHelp File (Quorin.chm) is not found.";
inline constexpr char kHelpUnreadable[] = "Help File (%1) cannot be read.";
inline constexpr char kHelpCaption[] = "Help";
inline constexpr char kAboutCaption[] = "Version Information of Quorin";
inline constexpr char kAboutVersion[] = "Quorin Version 1.10";
inline constexpr char kCreditWindow[] =
    "Window: the Quorin converter dialog, built on Qt 6 Widgets.";
inline constexpr char kCreditConversion[] =
    "Conversion: the Quorin engine, fixed-form FORTRAN 77 to free-form Fortran 90.";

}  // namespace quorin::window::texts
