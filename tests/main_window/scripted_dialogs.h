// The Dialogs seam answered from a script: every box is logged, questions
// and file dialogs take the next scripted answer. An unscripted question
// fails the test and answers Cancel, so nothing ever waits on a user.
#pragma once

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <deque>
#include <string>
#include <vector>

#include "main_window/dialogs.h"

namespace edsac::test {

struct ShownBox {
    std::string kind;  // "error", "abort", "note", "question" (a confirmation too)
    QString text;
};

class ScriptedDialogs final : public Dialogs {
public:
    std::deque<Answer> answers;
    std::deque<QString> openNames;  // "" cancels
    std::deque<QString> saveNames;  // "" cancels
    std::vector<ShownBox> shown;
    std::vector<FileRequest> openRequests, saveRequests;
    QStringList fonts = QFontDatabase::families();

    void Error(const QString& text) override { shown.push_back({"error", text}); }
    void Abort(const QString& text) override { shown.push_back({"abort", text}); }
    void Note(const QString& text) override { shown.push_back({"note", text}); }
    Answer Question(const QString& text) override {
        shown.push_back({"question", text});
        if (answers.empty()) {
            ADD_FAILURE() << "unscripted question: " << text.toStdString();
            return Answer::Cancel;
        }
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    bool Confirm(const QString& text) override { return Question(text) == Answer::Yes; }
    QString OpenFileName(const FileRequest& request) override {
        openRequests.push_back(request);
        return Pop(openNames, "open");
    }
    QString SaveFileName(const FileRequest& request) override {
        saveRequests.push_back(request);
        return Pop(saveNames, "save");
    }
    QStringList FontFamilies() override { return fonts; }

    std::vector<QString> Texts(const std::string& kind) const {
        std::vector<QString> texts;
        for (const ShownBox& b : shown)
            if (b.kind == kind) texts.push_back(b.text);
        return texts;
    }

private:
    static QString Pop(std::deque<QString>& names, const char* what) {
        if (names.empty()) {
            ADD_FAILURE() << "unscripted " << what << " dialog";
            return {};
        }
        QString name = names.front();
        names.pop_front();
        return name;
    }
};

}  // namespace edsac::test
