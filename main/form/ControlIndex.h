// Finds a window's controls by name without walking all of its children on every call: the
// window has about a thousand objects, and its handlers look controls up by name in loops.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class ControlIndex
{
public:
    explicit ControlIndex(const QObject *root) : m_root(root) {}

    // The child named so and of type T, as findChild finds it; an empty name matches nothing.
    template <typename T> T *find(const QString &name) const
    {
        if (name.isEmpty())
            return nullptr;
        if (T *known = qobject_cast<T *>(cached(name)))
            return known;
        T *found = m_root->findChild<T *>(name);
        if (found)
            m_known.insert(name, found);
        return found;
    }

    // Remembers every named child in one walk, so that first look-ups need not search.
    // A name that two children share is left to findChild.
    void rememberAll()
    {
        m_known.clear();
        QSet<QString> shared;
        for (QObject *child : m_root->findChildren<QObject *>()) {
            const QString name = child->objectName();
            if (name.isEmpty() || shared.contains(name))
                continue;
            if (m_known.contains(name)) {
                m_known.remove(name);
                shared.insert(name);
            } else {
                m_known.insert(name, child);
            }
        }
    }

private:
    // A remembered control still counts only while it lives and keeps its name.
    QObject *cached(const QString &name) const
    {
        const auto it = m_known.constFind(name);
        if (it == m_known.cend() || it->isNull() || (*it)->objectName() != name)
            return nullptr;
        return it->data();
    }

    const QObject *m_root;
    mutable QHash<QString, QPointer<QObject>> m_known;
};
