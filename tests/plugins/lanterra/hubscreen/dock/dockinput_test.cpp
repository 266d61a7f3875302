// What the docked window reads from outside: other plug-ins' full-screen broadcasts and
// the configured hot key; and the drop effect it answers for dragged content.

#include <gtest/gtest.h>

#include <string>

#include "hubscreen/dock/dockdragresult.h"
#include "hubscreen/dock/dockhotkey.h"
#include "hubscreen/dock/fullscreenbroadcast.h"
#include "win32/dragdrop.h"
#include "win32/messages.h"

namespace {

// Runs tables of inputs through three functions the docked window relies on and compares the plain
// values they return; no window is made. ParseFullScreenBroadcast is strict about a broadcast's
// form and answers with an empty optional when it does not fit, while DockHotKeyFromText turns any
// unusable text into a default key. DockDragResult combines the effects a source allows with the
// keys held. The tests share no state, so a case can be added to a table on its own.
TEST(FullScreenBroadcastTest, OnlySevenFieldsWithTheTagAndTrueOrFalseAreANotice) {
    // The form is strict but the numbers are not: "10px" reads as 10, "x" and an empty field as 0,
    // and 99999999999 is held at 2147483647. An empty field still counts towards the seven.
    const struct {
        const wchar_t* text;
        bool notice;
        const wchar_t* id;
        bool occupied;
        RECT rect;
    } cases[] = {
        {L"occupyFullScreen,7,true,0,0,1920,1080", true, L"7", true, {0, 0, 1920, 1080}},
        {L"occupyFullScreen,7,false,0,0,0,0", true, L"7", false, {0, 0, 0, 0}},
        {L"occupyFullScreen,w-2,true,-1920,0,0,1080", true, L"w-2", true, {-1920, 0, 0, 1080}},
        {L"occupyFullScreen,7,true,10px,x,,99999999999", true, L"7", true, {10, 0, 0, 2147483647}},
        {L"occupyFullScreen,7,false", false, nullptr, false, {}},  // 3 fields
        {L"occupyFullScreen,7,true,0,0,1920,1080,5", false, nullptr, false, {}},
        {L"occupyfullscreen,7,true,0,0,1920,1080", false, nullptr, false, {}},  // the tag's case
        {L"otherTag,7,true,0,0,1920,1080", false, nullptr, false, {}},
        {L"occupyFullScreen,7,TRUE,0,0,1920,1080", false, nullptr, false, {}},
        {L"occupyFullScreen,7,yes,0,0,1920,1080", false, nullptr, false, {}},
        {L"", false, nullptr, false, {}},
    };
    for (const auto& test : cases) {
        const std::optional<FullScreenNotice> notice = ParseFullScreenBroadcast(test.text);
        // Must stop the test on a mismatch, since the lines below read the notice's fields.
        ASSERT_EQ(notice.has_value(), test.notice) << std::wstring(test.text).size();
        if (!notice) {
            continue;
        }
        EXPECT_EQ(notice->windowId, test.id);
        EXPECT_EQ(notice->occupied, test.occupied);
        EXPECT_EQ(notice->rect.left, test.rect.left);
        EXPECT_EQ(notice->rect.top, test.rect.top);
        EXPECT_EQ(notice->rect.right, test.rect.right);
        EXPECT_EQ(notice->rect.bottom, test.rect.bottom);
    }
}

TEST(DockHotKeyTest, AKeyCodeInHexadecimalOrTheSlashKey) {
    // Reading stops at the first character that is no hexadecimal digit, so "4Az" gives 0x4A, and
    // a leading space or "0x" is skipped. Text without digits, and the values 0, -1, FF and above,
    // give the slash key, 0xBF.
    const struct {
        const wchar_t* text;
        UINT key;
    } cases[] = {
        {L"", 0xBF},   {L"0", 0xBF},    {L"zz", 0xBF},           {L"BF", 0xBF},
        {L"41", 0x41}, {L"0x44", 0x44}, {L" 4a", 0x4A},          {L"4Az", 0x4A},
        {L"FF", 0xBF}, {L"100", 0xBF},  {L"FFFFFFFFFFFF", 0xBF}, {L"-1", 0xBF},
        {L"0x", 0xBF}, {L"1", 0x01},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(DockHotKeyFromText(test.text), test.key) << std::wstring(test.text).size();
    }
}

// The answer always holds a copy; Ctrl with Shift adds a link, Shift alone a move, when
// the source allows it.
TEST(DockDragResultTest, AlwaysACopyAndWhatTheKeysAskWhenAllowed) {
    // Ctrl with Shift asks for a link and nothing else: where the source allows only a move, the
    // answer is a plain copy and the move is not added. The copy is there even when the source
    // allows no effect at all.
    const struct {
        DWORD allowed;
        DWORD keys;
        DWORD effect;
    } cases[] = {
        {DROPEFFECT_COPY | DROPEFFECT_MOVE, MK_CONTROL, DROPEFFECT_COPY},
        {DROPEFFECT_MOVE, MK_CONTROL | MK_SHIFT, DROPEFFECT_COPY},
        {DROPEFFECT_MOVE, MK_SHIFT, DROPEFFECT_MOVE | DROPEFFECT_COPY},
        {DROPEFFECT_LINK, MK_CONTROL | MK_SHIFT, DROPEFFECT_LINK | DROPEFFECT_COPY},
        {DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK, 0, DROPEFFECT_COPY},
        {DROPEFFECT_NONE, MK_SHIFT, DROPEFFECT_COPY},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(DockDragResult(test.allowed, test.keys), test.effect) << test.allowed << " " << test.keys;
    }
}

}  // namespace
