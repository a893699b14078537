// Works a dialog's controls as a person would, for runs that have no person.
//
// A control that a person could not use, or an item that its list lacks, is a std::runtime_error.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace host {

void Click(HWND dialog, int id);
void Pick(HWND dialog, int id, const std::string& item);

// Replaces the text of an edit box key by key, and leaves the focus there. Enter is '\r'.
void Type(HWND dialog, int id, const std::string& keys);

// What a message box says.
std::string MessageOf(HWND box);

// Runs `work`, and hands each modal dialog or message box that it opens to `answer`. One that is
// still open after that is cancelled, so nothing waits for ever.
void AnswerDialogs(const std::function<void()>& work, const std::function<void(HWND)>& answer);

}  // namespace host
