// The texts the converter window shows: captions, labels, tooltips and
// message boxes. They are written in English and shown through Qt's
// translation system (context "Quorin"), so that a translation in the
// user's language replaces them; the Japanese one is
// window/translations/quorin_ja.ts.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace quorin::window::texts {

inline constexpr char kContext[] = "Quorin";

/// A text of this file in the language of the installed translation.
inline QString tr(const char* source) { return QCoreApplication::translate(kContext, source); }

inline constexpr char kApplicationName[] = "Quorin";
inline constexpr char kDialogCaption[] = QT_TRANSLATE_NOOP("Quorin", "Fortran Source Converter");
inline constexpr char kHintLine[] =
    QT_TRANSLATE_NOOP("Quorin", "Drag and Drop of Files is accepted into this area.");
inline constexpr char kAboutMenuItem[] =
    QT_TRANSLATE_NOOP("Quorin", "Version Information of Quorin(&A)...");  // string 101

// The labels of the converter dialog's controls; "OK" serves the About
// box too.
inline constexpr char kTitleLabel[] = QT_TRANSLATE_NOOP("Quorin", "Fortran Source Code Converter");
inline constexpr char kSubtitleLabel[] = QT_TRANSLATE_NOOP("Quorin", "from FORTRAN77 to Fortran90");
inline constexpr char kSourceFilesButton[] = QT_TRANSLATE_NOOP("Quorin", "Source Files");
inline constexpr char kClearButton[] = QT_TRANSLATE_NOOP("Quorin", "Clear");
inline constexpr char kHelpButton[] = QT_TRANSLATE_NOOP("Quorin", "Help");
inline constexpr char kBreakButton[] = QT_TRANSLATE_NOOP("Quorin", "Break");
inline constexpr char kIndentDepthLabel[] = QT_TRANSLATE_NOOP("Quorin", "Depth of Indent");
inline constexpr char kMaxNestLevelLabel[] = QT_TRANSLATE_NOOP("Quorin", "Max. Nest Level of Indent");
inline constexpr char kBlankSeparatorBox[] = QT_TRANSLATE_NOOP("Quorin", "Blank Separator");
inline constexpr char kInterfaceOnlyBox[] = QT_TRANSLATE_NOOP("Quorin", "Interface Block Only");
inline constexpr char kStartButton[] = QT_TRANSLATE_NOOP("Quorin", "Start");
inline constexpr char kOkButton[] = QT_TRANSLATE_NOOP("Quorin", "OK");
inline constexpr char kQuitButton[] = QT_TRANSLATE_NOOP("Quorin", "Quit");
inline constexpr char kDestinationFolderButton[] = QT_TRANSLATE_NOOP("Quorin", "Destination Folder");

// Tooltips (the list, Start, Break, Quit, Destination Folder).
inline constexpr char kFileListTip[] =
    QT_TRANSLATE_NOOP("Quorin", "Source files can also be dragged and dropped here");
inline constexpr char kStartTip[] = QT_TRANSLATE_NOOP("Quorin", "Press to start the conversion");
inline constexpr char kBreakTip[] = QT_TRANSLATE_NOOP("Quorin", "Press to interrupt");
inline constexpr char kQuitTip[] = QT_TRANSLATE_NOOP("Quorin", "Press to quit");
inline constexpr char kDestinationTip[] = QT_TRANSLATE_NOOP("Quorin", "The output folder can be chosen");

// Menu 129.
inline constexpr char kFileMenu[] = QT_TRANSLATE_NOOP("Quorin", "File(&F)");
inline constexpr char kOpenItem[] = QT_TRANSLATE_NOOP("Quorin", "Open(&O)");
inline constexpr char kEndItem[] = QT_TRANSLATE_NOOP("Quorin", "End(&E)");
inline constexpr char kHelpMenu[] = QT_TRANSLATE_NOOP("Quorin", "Help(&H)");
inline constexpr char kUsageItem[] = QT_TRANSLATE_NOOP("Quorin", "Usage(&U)");
inline constexpr char kAboutItem[] = QT_TRANSLATE_NOOP("Quorin", "About(&A)");

// File selection.
inline constexpr char kOpenTitle[] = QT_TRANSLATE_NOOP("Quorin", "Select Multi Files of FORTRAN77 :");
// Every suffix the command converts, in both letter cases (upper case
// marks sources to preprocess).
inline constexpr char kFortranFilter[] = QT_TRANSLATE_NOOP(
    "Quorin", "FORTRAN77 File (*.f *.for *.ftn *.f77 *.fpp *.F *.FOR *.FTN *.F77 *.FPP)");
inline constexpr char kAllFilesFilter[] = QT_TRANSLATE_NOOP("Quorin", "All files (*)");
inline constexpr char kFolderTitle[] = QT_TRANSLATE_NOOP("Quorin", "Select Destination Folder :");
inline constexpr char kFolderNotFound[] = QT_TRANSLATE_NOOP("Quorin", "Folder (%1) is not found.");

// Batch run.
inline constexpr char kCreateFolderQuestion[] =
    QT_TRANSLATE_NOOP("Quorin", "Destination Folder (%1) does not exist.\nCreate it?");
inline constexpr char kFolderNotCreated[] =
    QT_TRANSLATE_NOOP("Quorin", "Destination Folder (%1) cannot be created:\n%2");
inline constexpr char kNotAFolder[] = QT_TRANSLATE_NOOP("Quorin", "a file of that name is in the way");
inline constexpr char kErrorHeading[] = QT_TRANSLATE_NOOP("Quorin", "Error: %1%2 :\n");
inline constexpr char kInvalidStatement[] =
    QT_TRANSLATE_NOOP("Quorin", "Invalid FORTRAN77 Statement encountered.");
inline constexpr char kOutputNotOpened[] = QT_TRANSLATE_NOOP("Quorin", "Output file cannot be opened.");
inline constexpr char kErrorCaption[] = QT_TRANSLATE_NOOP("Quorin", "Error Information");
inline constexpr char kBreakQuestion[] =
    QT_TRANSLATE_NOOP("Quorin", "Interrupted by User.\nAre you sure to abort?");
inline constexpr char kBreakCaption[] = QT_TRANSLATE_NOOP("Quorin", "BREAK");
inline constexpr char kSummary[] = QT_TRANSLATE_NOOP("Quorin", "%1 Files Completed ! (Error on %2 files)");
inline constexpr char kSummaryLog[] = QT_TRANSLATE_NOOP("Quorin", "Log file: %1");
inline constexpr char kProgressFormat[] = QT_TRANSLATE_NOOP("Quorin", "%v of %m files");

// Help and About.
inline constexpr char kHelpFileName[] = "Quorin.chm";
inline constexpr char kHelpPage[] = "/Japanese.htm";
// The anchor of the help page's section written in the translation's
// language ("ja" or "en").
inline constexpr char kHelpSection[] = QT_TRANSLATE_NOOP("Quorin", "en");
inline constexpr char kHelpMissing[] =
    QT_TRANSLATE_NOOP("Quorin", "HELP is not available because \nHelp File (Quorin.chm) is not found.");
inline constexpr char kHelpUnreadable[] = QT_TRANSLATE_NOOP("Quorin", "Help File (%1) cannot be read.");
inline constexpr char kHelpCaption[] = QT_TRANSLATE_NOOP("Quorin", "Help");
inline constexpr char kAboutCaption[] = QT_TRANSLATE_NOOP("Quorin", "Version Information of Quorin");
inline constexpr char kAboutVersion[] = QT_TRANSLATE_NOOP("Quorin", "Quorin Version 1.10");
inline constexpr char kCreditWindow[] =
    QT_TRANSLATE_NOOP("Quorin", "Window: the Quorin converter dialog, built on Qt 6 Widgets.");
inline constexpr char kCreditConversion[] =
    QT_TRANSLATE_NOOP("Quorin", "Conversion: the Quorin engine, fixed-form FORTRAN 77 to free-form Fortran 90.");

}  // namespace quorin::window::texts
