#pragma once
// One window per user session. The first start listens on a local socket of the
// user's own; a later start with worksheet files hands them over there and ends,
// and the running window opens them as File > Open would.

#include <QObject>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

namespace velorim::gui {

// The socket's name: one per user ($VELORIM_INSTANCE names another, for tests).
QString instanceServerName();

// Sends the files (made absolute here, as they are meant from this folder) to the
// window already running; true once it has taken them. False when none answers.
bool handFilesToRunningWindow(const QStringList& files, const QString& serverName);

class InstanceServer : public QObject {
    Q_OBJECT
public:
    explicit InstanceServer(const QString& serverName, QObject* parent = nullptr);

    // Starts listening, for the user alone; false when the name is taken by a
    // server that still answers (another window got there first).
    bool listen();

Q_SIGNALS:
    // A later start asked for these files (absolute paths; none: just show the window).
    void filesReceived(const QStringList& files);

private:
    void takeConnection();
    void readRequest(QLocalSocket* socket);

    QString m_name;
    QLocalServer* m_server;
};

} // namespace velorim::gui
