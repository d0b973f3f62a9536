#pragma once
// One window per user session. The first start listens on a socket in the user's
// private folder; a later start with worksheet files hands them over there and
// ends. Both ends make sure the other is the same user, and the window bounds
// what it reads: a request names at most kMaxRequestFiles files in at most
// kMaxRequestBytes, arrives within kIdleMs of each piece, and at most
// kMaxConnections are read at once.

#include <QHash>
#include <QObject>
#include <QStringList>

class QLocalServer;
class QLocalSocket;
class QTimer;

namespace velorim::gui {

inline constexpr qsizetype kMaxRequestBytes = 64 * 1024;
inline constexpr int kMaxRequestFiles = 256;
inline constexpr int kMaxConnections = 16;
inline constexpr int kIdleMs = 2000;

// Where this user's window listens, or why no such place could be had.
struct InstanceAddress {
    QString socketPath; // absolute; empty when there is no private place for it
    QString problem;    // what stands in the way, for the status bar, when socketPath is empty
};

// The socket in the user's private folder. $VELORIM_INSTANCE names another one
// (tests): an absolute path, or a name inside the private folder.
InstanceAddress instanceAddress();

// Sends the files (made absolute here, as they are meant from this folder) to
// the window already listening at socketPath; true once it has taken them. False
// when no window of this user answers there: the socket is missing, is not the
// user's own, or its peer is another user.
bool handFilesToRunningWindow(const QStringList& files, const QString& socketPath);

class InstanceServer : public QObject {
    Q_OBJECT
public:
    explicit InstanceServer(const QString& socketPath, QObject* parent = nullptr);
    ~InstanceServer() override;

    enum class Listen {
        Listening,
        AnotherWindow, // a window of the user's already answers at the socket
        Unusable,      // the socket cannot be had: problem() says why
    };
    // Starts listening, for the user alone. A socket left by a window that ended
    // without cleaning up is taken over; anything else in the way is left alone.
    Listen listen();
    QString problem() const { return m_problem; }
    bool isListening() const;

Q_SIGNALS:
    // A later start asked for these files (absolute paths; none: just show the
    // window). Sent once the request has been answered and its connection closed.
    void filesReceived(const QStringList& files);

private:
    struct Request;
    void takeConnections();
    void readRequest(QLocalSocket* socket);
    void drop(QLocalSocket* socket);
    void keepListening();
    Listen refuse(const QString& problem);

    QString m_path;
    QString m_problem;
    QLocalServer* m_server;
    QTimer* m_watch; // listens again should the server have closed (accept failing)
    QHash<QLocalSocket*, Request*> m_requests;
};

} // namespace velorim::gui
