#pragma once
// Result windows as a list in memory: what the result list opened, activated and destroyed.
#include "stages/result_list.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace marv::test {

struct FakeWindow {
    TWindowHandle Id = NoWindow;
    QString Caption;
    WindowKind Kind = WindowKind::Single;
    int State = 0;      // 1 minimised, 2 maximised
    TResultEntry Entry; // what the window was given
};

class FakeResultWindows : public IResultWindows {
public:
    TWindowHandle Open(const TResultEntry& entry) override {
        // The caption is the first set's title and the state is the entry's InitialState as given,
        // so tests compare captions against titles.
        FakeWindow w{next_++, entry.FirstSet.Title, entry.Kind, entry.InitialState, entry};
        Windows.push_back(w);
        active_ = w.Id; // a new child window becomes the active one
        ++Opened;
        return w.Id;
    }
    std::vector<TWindowHandle> FindByCaption(const QString& caption) const override {
        std::vector<TWindowHandle> found;
        for (const FakeWindow& w : Windows)
            if (w.Caption == caption) found.push_back(w.Id);
        return found;
    }
    void Activate(TWindowHandle id) override {
        if (FakeWindow* w = Find(id)) {
            if (w->State == 1) w->State = 2;
            active_ = id;
        }
    }
    void Discard(TWindowHandle id) override {
        std::erase_if(Windows, [id](const FakeWindow& w) { return w.Id == id; });
        // Counted on every call, even when no record had this id.
        ++Discarded;
        // Activity falls back to the most recently opened remaining window, or NoWindow once the
        // list is empty.
        if (active_ == id) active_ = Windows.empty() ? NoWindow : Windows.back().Id;
    }
    // Returns nullopt only with no windows; with windows but none of them active, for example
    // after Focus on an unknown id, it returns an empty caption.
    std::optional<QString> ActiveCaption() const override {
        if (Windows.empty()) return std::nullopt;
        for (const FakeWindow& w : Windows)
            if (w.Id == active_) return w.Caption;
        return QString();
    }
    void MinimizeAll() override {
        for (FakeWindow& w : Windows)
            w.State = 1;
    }

    // The user "closes" a window: it is only minimised.
    void Minimize(TWindowHandle id) {
        if (FakeWindow* w = Find(id)) w->State = 1;
    }
    // The user clicks a window.
    void Focus(TWindowHandle id) { active_ = id; }
    TWindowHandle ActiveId() const { return active_; }
    // The pointer points into Windows, so a later Open or Discard that reallocates or erases can
    // leave it dangling.
    FakeWindow* Find(TWindowHandle id) {
        auto it = std::find_if(Windows.begin(), Windows.end(),
                               [id](const FakeWindow& w) { return w.Id == id; });
        return it == Windows.end() ? nullptr : &*it;
    }
    QStringList Captions() const {
        QStringList c;
        for (const FakeWindow& w : Windows)
            c << w.Caption;
        return c;
    }

    std::vector<FakeWindow> Windows;
    int Opened = 0;
    int Discarded = 0;

private:
    // Ids only grow, so one fake never hands a discarded window's id out again.
    TWindowHandle next_ = 1;
    TWindowHandle active_ = NoWindow;
};

} // namespace marv::test
