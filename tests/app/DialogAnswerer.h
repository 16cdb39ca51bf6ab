// Answers the next modal dialog of a given kind from inside its own event loop.
#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>
#include <memory>

namespace corridane {

// Start one before the action that opens the dialog. On every pass of the event loop it looks for an
// active modal dialog of type Dialog and hands the first one found to answer, once; answer must close it.
template <typename Dialog>
class DialogAnswerer {
public:
    explicit DialogAnswerer(std::function<void(Dialog*)> answer) : answer_(std::move(answer))
    {
        QObject::connect(timer_.get(), &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            timer_->stop();
            answered_ = true;
            answer_(dialog);
        });
        timer_->start(0);
    }

    // Whether a dialog of the kind was met and answered.
    bool Answered() const { return answered_; }

private:
    std::function<void(Dialog*)> answer_;
    std::unique_ptr<QTimer> timer_ = std::make_unique<QTimer>();
    bool answered_ = false;
};

}  // namespace corridane
