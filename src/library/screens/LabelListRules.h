#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The decisions of the label lists that do not need a widget: a row's text and buttons, the search match,
// the account button's title, the tab titles and the row height. Plain functions, any thread.
namespace Ks {

// The list modes of the labels screens: the library (from the main screen), the chooser (the editor's Open)
// and the picker rows without buttons.
enum class LabelListMode { Chooser = 0, Library = 1, Picker = 2 };

// "<name trimmed>  (<width> x <height>)", the numbers as labels write them.
QString labelRowText(const QString &labelName, double width, double height);

// Where a label lives, for the folder prefix and the buttons.
enum class LabelFolder { Local, AccountCloud, Other };
// The row text with the folder's prefix: "(本地)  " or "(云)  " in the current language; unchanged for
// another folder.
QString signedRowText(const QString &rowText, LabelFolder folder);

// The words are the search text split at every single space (QString::split(u' ')), so two spaces in a row
// give an empty word. Every word occurs in the name (ignoring case), or its whole number equals the width or height cut
// to a whole number.
bool labelMatchesSearch(const QStringList &words, const QString &labelName, double width, double height);

// What the search reads of a label, taken on the GUI thread so that a worker touches no label.
struct LabelSearchFacts
{
    QString name;
    double width = 0;
    double height = 0;
};
// The places of the labels that the search text matches by labelMatchesSearch(); an empty text matches every
// label.
QList<qsizetype> labelsMatchingSearch(const QString &searchText, const QList<LabelSearchFacts> &labels);

// The row height for a window content of that height.
int labelCellHeight(int screenHeight);

struct RowButtons
{
    bool shared = false;
    bool upload = false;
    bool remove = false;
    bool more = false;

    bool operator==(const RowButtons &) const = default;
};

struct RowButtonFacts
{
    LabelListMode mode = LabelListMode::Library;
    bool showAction = true;
    LabelFolder folder = LabelFolder::Local;
    bool networkUp = false;
    // Signed in with a company, manager or user account (login kinds 1 to 3).
    bool canUpload = false;
};
// Which of a row's four buttons show: only in the library mode; the more button always there, the others
// with showAction by folder and network.
RowButtons rowButtons(const RowButtonFacts &facts);

// Login kinds that have a user list: company (1), manager (2) and kind 6.
bool hasUserList(qint64 loginType);
// Login kinds that may upload and delete on the server: 1, 2 and 3.
bool canChangeCloud(qint64 loginType);

} // namespace Ks
