#pragma once
// The simulated client's commands on the controls of the open advanced settings dialog,
// else of the plug-in's dialog shown now (the proxy credentials, change-password or about
// dialog), else of the sign-in screen shown now inside the hub window's sign-in frame:
// the user types into an edit or clicks a control (in the plug-in's dialogs the control
// takes the keyboard focus first, as the user's pointer gives it), and the controls are
// listed. A password edit is listed by the length of its
// text only, and no command's output repeats what was typed (a script's transcript
// shows the script's own lines).

#include <ostream>
#include <string>
#include <vector>

#include "oq/sim.h"

// The screen shown now: the first shown window inside the hub window's sign-in frame;
// null when the hub window or the frame does not exist or no screen is shown.
HVEXAWND ShownScreenWindow();

// The plug-in's dialog shown now, the first of the proxy credentials, the change-password
// and the about dialog; null when none is shown.
HVEXAWND ShownDialogWindow();

// One line a control below the screen's window (holders of other controls are passed
// over), depth first, indented by two blanks, an edit with its hint:
//   20092 edit "alice" hint "User name" enabled visible
//   20094 passwordedit length 6 enabled visible
// A control is visible when it and every window around it are, the screen's own window
// included, and `screenShown` says whether the windows around the screen are.
std::vector<std::string> ScreenControlLines(const std::vector<OQ::sim::ElementSnapshot>& elements,
                                            bool screenShown);

// The screen's name by its layout template ("user name and password" for 20016), or the
// empty text for one this client does not know.
std::string ScreenName(UINT layoutTemplate);

// Whether the window and every window around it are visible.
bool IsShownOnTheDesktop(HVEXAWND window);

// Whether the control of that id on the shown screen is a password edit.
bool IsPasswordEdit(const std::string& id);

// Each runs one command on the shown dialog or screen, writes what it did to `out` and returns
// what is wrong, or the empty text when it was done.
// `type ID TEXT`: the user types TEXT (UTF-8) into the edit ID.
std::string TypeIntoScreenControl(const std::string& id, const std::string& text, std::ostream& out);
// `click ID`: the user clicks the control ID.
std::string ClickScreenControl(const std::string& id, std::ostream& out);
// `cmdline LINE`: a second start of the client hands the running one its command line.
std::string RelayCommandLine(const std::string& line, std::ostream& out);
