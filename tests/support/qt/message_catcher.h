// support/qt/message_catcher.h — the message boxes a command shows, read and answered as the user
// answers them: while a catcher lives, every message box that comes up is noted (its title and
// text) and closed with its default button, so that the command goes on.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include <string>
#include <vector>

namespace qftest {

struct ShownMessage {
    std::string title;
    std::string text;
};

class MessageCatcher {
public:
    MessageCatcher() {
        QObject::connect(timer_, &QTimer::timeout, timer_, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible() || box == last_) return;
            last_ = box;
            shown_.push_back({box->windowTitle().toStdString(), box->text().toStdString()});
            if (onShown_) onShown_(box);
            if (QAbstractButton* button = box->defaultButton()) button->click();
            else box->accept();
        });
        timer_->start(20);
    }
    ~MessageCatcher() { delete timer_; }
    MessageCatcher(const MessageCatcher&) = delete;
    MessageCatcher& operator=(const MessageCatcher&) = delete;

    const std::vector<ShownMessage>& Shown() const { return shown_; }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const ShownMessage& m : shown_) texts.push_back(m.text);
        return texts;
    }
    void Clear() { shown_.clear(); }
    // Runs before the box is answered (a picture of it, say).
    void OnShown(std::function<void(QMessageBox*)> look) { onShown_ = std::move(look); }

private:
    QTimer* timer_ = new QTimer();
    QPointer<QMessageBox> last_;
    std::vector<ShownMessage> shown_;
    std::function<void(QMessageBox*)> onShown_;
};

}  // namespace qftest
