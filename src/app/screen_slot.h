#pragma once

#include <functional>
#include <utility>
#include <vector>

class QWidget;

// One screen of the program, made the first time the program asks for it:
// start-up stays as quick with twenty screens as with one. Once made, the
// screen is handed to `onMade` (the wiring gives it its exits there) and
// recorded in `made`, the order in which the screens came to exist.
template <typename T>
class ScreenSlot {
public:
    ScreenSlot(std::vector<QWidget*>& made, std::function<T*()> make)
        : made_(made)
        , make_(std::move(make))
    {
    }
    ScreenSlot(const ScreenSlot&) = delete;
    ScreenSlot& operator=(const ScreenSlot&) = delete;

    T& operator*()
    {
        if (!screen_) {
            screen_ = make_();
            made_.push_back(screen_);
            if (onMade_)
                onMade_(*screen_);
        }
        return *screen_;
    }
    T* operator->() { return &**this; }

    // The screen if it has been made, without making it.
    T* made() const { return screen_; }
    void setOnMade(std::function<void(T&)> onMade) { onMade_ = std::move(onMade); }

private:
    std::vector<QWidget*>& made_;
    std::function<T*()> make_;
    std::function<void(T&)> onMade_;
    T* screen_ = nullptr;
};
