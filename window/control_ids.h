// Resource, control and command ids of the converter window. The numbers are
// those of the dialog templates, so that a control is named the same way in
// the layout tables, in the handlers and in the tests.
#pragma once

namespace quorin::window {

// Templates and resources.
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDD_CONVERTER_DIALOG = 102;
inline constexpr int IDR_MAINFRAME = 128;  // the program's icon
inline constexpr int IDR_MENU = 129;

// Controls of dialog 102.
inline constexpr int IDC_OK = 1;  // the template's OK button (IDOK)
inline constexpr int IDC_TITLE = 1000;
inline constexpr int IDC_SUBTITLE = 1001;
inline constexpr int IDC_START = 1002;
inline constexpr int IDC_SOURCE_FILES = 1003;
inline constexpr int IDC_FILE_LIST = 1005;
inline constexpr int IDC_CLEAR = 1007;
inline constexpr int IDC_INDENT_DEPTH = 1009;
inline constexpr int IDC_MAX_NEST_LEVEL = 1010;
inline constexpr int IDC_INDENT_DEPTH_SPIN = 1011;
inline constexpr int IDC_MAX_NEST_LEVEL_SPIN = 1012;
inline constexpr int IDC_INDENT_DEPTH_LABEL = 1013;
inline constexpr int IDC_MAX_NEST_LEVEL_LABEL = 1014;
inline constexpr int IDC_BLANK_SEPARATOR = 1015;
inline constexpr int IDC_INTERFACE_ONLY = 1016;
inline constexpr int IDC_APP_ICON = 1017;
inline constexpr int IDC_QUIT = 1018;
inline constexpr int IDC_BREAK = 1019;
inline constexpr int IDC_DESTINATION = 1022;
inline constexpr int IDC_DESTINATION_FOLDER = 1023;
inline constexpr int IDC_PROGRESS = 1024;  // files done of the run
inline constexpr int ID_HELP = 57670;  // the standard help command

// Controls of dialog 100.
inline constexpr int IDC_CREDIT_WINDOW = 1020;
inline constexpr int IDC_CREDIT_CONVERSION = 1021;

// Menu commands of menu 129 and the system-menu item.
inline constexpr int ID_FILE_OPEN = 32771;
inline constexpr int ID_FILE_END = 32772;
inline constexpr int ID_HELP_ABOUT = 32774;
inline constexpr int IDM_ABOUTBOX = 16;

}  // namespace quorin::window
