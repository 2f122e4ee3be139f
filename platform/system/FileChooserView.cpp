/*
 * Makes one of Qt's own file dialogs show its texts in the program's language and its size and
 * date columns in the user's formats, with every column as wide as its content. The constructor
 * changes the process-wide default locale and puts a reformatting proxy model between the dialog
 * and its file system model. The destructor puts the earlier default back, so the view must live
 * as long as the dialog is in use.
 */
#include "FileChooserView.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QTreeView>

namespace platform {

namespace {

// The file system model's size and date columns, in the chosen formats.
class ChooserColumns : public QIdentityProxyModel {
public:
    ChooserColumns(const QLocale &formats, QObject *parent) : QIdentityProxyModel(parent), m_formats(formats) {}

    // Only the display text of the size and date columns of a QFileSystemModel source is rebuilt;
    // every other role, column or source passes through unchanged. A folder's size cell stays
    // empty because it is no regular file.
    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || (index.column() != SizeColumn && index.column() != DateColumn))
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        if (index.column() == SizeColumn)
            return info.isFile() ? m_formats.formattedDataSize(info.size()) : QString();
        return m_formats.toString(info.lastModified(), QLocale::ShortFormat);
    }

private:
    static constexpr int SizeColumn = 1;
    static constexpr int DateColumn = 3;
    QLocale m_formats;
};

} // namespace

// A user locale of C counts as no choice, so a system locale of C gives the program language's
// formats, and any other user locale is used as it is.
QLocale chooserFormats(const QLocale &user, const QLocale &programLanguage)
{
    return user.language() == QLocale::C ? programLanguage : user;
}

QLocale languageLocale(bool german)
{
    return german ? QLocale(QLocale::German, QLocale::Germany) : QLocale(QLocale::English, QLocale::UnitedStates);
}

// m_previousDefault is filled before the body calls setDefault, so it holds the default from
// before the dialog. The non-native option is set because a proxy model and a findChild lookup
// work only on Qt's own dialog widgets.
FileChooserView::FileChooserView(QFileDialog &dialog, const QLocale &programLanguage) : m_previousDefault(QLocale())
{
    QLocale::setDefault(programLanguage);
    dialog.setLocale(programLanguage);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new ChooserColumns(chooserFormats(QLocale::system(), programLanguage), &dialog));
    // The detail view is found by its object name; if there is none, only the column sizing is
    // skipped.
    if (auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        details->header()->setStretchLastSection(false);
        details->setTextElideMode(Qt::ElideNone);
    }
}

FileChooserView::~FileChooserView() { QLocale::setDefault(m_previousDefault); }

} // namespace platform
