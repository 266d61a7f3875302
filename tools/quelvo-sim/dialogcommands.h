#pragma once
// The simulated client's commands around the plug-in's dialogs: the framework's password
// policy and its verdicts in the change-password dialog's terms, and the controls of
// the dialog shown now. Each returns what is wrong with its arguments or its state, or
// the empty text when it ran; what it did goes to `out`. No output repeats a password.

#include <memory>
#include <ostream>
#include <string>

#include "qarn/sim.h"

// `policy KEY=VALUE ...`: the framework's password policy, kept by the system service
// and handed to its password callbacks (from a thread of the framework's). Keys:
// minLength, alpha, numeric, special, previousCount (whole numbers, a sign allowed),
// mixedCase, easyToGuess, previous (yes or no) and entries (the easy-to-guess passwords,
// separated by commas). A key not given is 0, no or empty.
std::string GivePasswordPolicy(QarnUnified::sim::SimServiceFactory& framework, const std::string& arguments,
                               std::ostream& out);
// `verdict old|new yes|no`: the framework's verdict on the password it was last asked to
// check.
std::string GivePasswordVerdict(QarnUnified::sim::SimServiceFactory& framework, const std::string& field,
                                const std::string& verdict, std::ostream& out);
// `changeResult ok|fail`: the framework's result of the change it was last asked for.
std::string GivePasswordChangeResult(QarnUnified::sim::SimServiceFactory& framework,
                                     const std::string& result, std::ostream& out);
// `dialog`: the dialog shown now with its controls (ScreenControlLines: id, kind, text,
// a password by its length, enabled, visible).
std::string PrintShownDialog(std::ostream& out);
// `theme N`: the client's colour theme becomes N (0 default, 1 light, 2 dark, 3 distinct,
// 4 high contrast) and its name the framework's "ThemeSchema", as the client sets it.
std::string SetColourTheme(QarnUnified::sim::SimServiceFactory& framework, const std::string& theme,
                           std::ostream& out);
