/*
 * Shows a fixed list of six titled icons, one for the label and five for elements, as a detail
 * screen. viewDidLoad() builds the rows once and hands them to the base class, which displays
 * them.
 */
#include "app/KsDefaultPropertyViewController.h"

#include "base/foundation/QxLanguage.h"
#include "base/ui/QxIcon.h"

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

} // namespace

KsDefaultPropertyViewController::KsDefaultPropertyViewController(QWidget *parent)
    : KsBaseDetailViewController(parent)
{
    setObjectName(u"defaultPropertyScreen"_s);
}

KsDefaultPropertyViewController::~KsDefaultPropertyViewController() = default;

void KsDefaultPropertyViewController::viewDidLoad()
{
    // The base class sets itself up first, before its row tree is replaced.
    KsBaseDetailViewController::viewDidLoad();
    // The rows only show; a click on one does nothing.
    treeFunctions = { KsFunctionTree::treeWithRoot(QVariant(),
        {
            KsCellFunction::functionWithTitleValueCell(text(u"标签"_s), {}, QxIcon::tintedIcon(u"action_Label"_s)),
            KsCellFunction::functionWithTitleValueCell(text(u"文本"_s), {}, QxIcon::tintedIcon(u"insert_Text"_s)),
            KsCellFunction::functionWithTitleValueCell(text(u"一维码"_s), {}, QxIcon::tintedIcon(u"insert_Barcode"_s)),
            KsCellFunction::functionWithTitleValueCell(text(u"二维码"_s), {}, QxIcon::tintedIcon(u"insert_QRCode"_s)),
            KsCellFunction::functionWithTitleValueCell(text(u"图片"_s), {}, QxIcon::tintedIcon(u"insert_Image"_s)),
            KsCellFunction::functionWithTitleValueCell(text(u"矩形"_s), {}, QxIcon::tintedIcon(u"insert_Rectangle"_s)),
        }) };
    // The reload must follow the assignment to show these rows. Their titles are fixed from here
    // on, so another language needs a new screen.
    reloadData();
}
