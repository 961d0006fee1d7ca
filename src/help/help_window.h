// A help book in the program's own window, for a desktop where no PDF
// viewer opens it: the same Markdown the PDF is made from (built in as a
// resource), its headings as a list of contents, and a search field.
#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace edsac {

// The Markdown source of the book a PDF name stands for ("OrvantTG.pdf":
// "tutorial.md"), "" for a name that is no book's.
QString HelpBookSource(const QString& pdfName);

// The book's whole Markdown, its includes put in; empty when there is none.
QString HelpBookMarkdown(const QString& pdfName);

class HelpWindow : public QWidget {
public:
    // An empty window when the name is no book's: HelpBookSource says so first.
    explicit HelpWindow(const QString& pdfName, QWidget* parent = nullptr);

    QListWidget* Contents() const { return contents_; }
    QLineEdit* SearchField() const { return search_; }
    QTextBrowser* Text() const { return text_; }

    // Selects the next place the search text is found, from the current
    // one, going round to the top; false when it is nowhere.
    bool FindNext();

private:
    void GoToHeading(int row);

    QListWidget* contents_;
    QLineEdit* search_;
    QTextBrowser* text_;
};

}  // namespace edsac
