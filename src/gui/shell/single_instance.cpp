#include "gui/shell/single_instance.h"

#include "core/io/file_io.h"
#include "core/platform/local_peer.h"
#include "core/platform/paths.h"
#include "core/platform/private_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QtEndian>

namespace velorim::gui {

namespace {

// A request: "VLRM", the length of what follows (4 bytes, big-endian), then the
// number of files and each file's name as its length and bytes. The answer is
// the single byte kTaken.
constexpr char kRequestTag[] = "VLRM";
constexpr qsizetype kPrefixBytes = 8;
constexpr char kTaken = 'k';
constexpr int kAnswerWaitMs = 5000;
constexpr int kProbeWaitMs = 500;
constexpr int kWatchMs = 3000;
constexpr qint64 kRequestMs = 10000; // a whole request, however it trickles in
constexpr const char* kDefaultSocketName = "velorim-instance";

QString laterStartsOwnWindows(const QString& why) {
    //: Said in the status bar when this window cannot be found by later starts.
    return QCoreApplication::translate("SingleInstance",
                                       "Later starts of Velorim open windows of their own: %1")
        .arg(why);
}

QString shownPath(const std::string& native) {
    return QDir::toNativeSeparators(pathFromNative(QByteArray::fromStdString(native)));
}

QString folderProblem(const std::string& folder, platform::FolderFault fault, int error) {
    switch (fault) {
    case platform::FolderFault::None:
        break;
    case platform::FolderFault::NotAbsolute:
        return QCoreApplication::translate("SingleInstance",
                                           "the folder for its socket, %1, is not an absolute path.")
            .arg(shownPath(folder));
    case platform::FolderFault::Missing:
        return error ? QCoreApplication::translate("SingleInstance", "the folder %1 could not be made: %2.")
                           .arg(shownPath(folder), errorReason(error))
                     : QCoreApplication::translate("SingleInstance", "the folder %1 does not exist.")
                           .arg(shownPath(folder));
    case platform::FolderFault::NotFolder:
        return QCoreApplication::translate("SingleInstance", "%1 is not a folder.").arg(shownPath(folder));
    case platform::FolderFault::NotOwned:
        return QCoreApplication::translate("SingleInstance", "the folder %1 belongs to another user.")
            .arg(shownPath(folder));
    case platform::FolderFault::NotPrivate:
        return QCoreApplication::translate("SingleInstance", "other users may open the folder %1.")
            .arg(shownPath(folder));
    }
    return QString();
}

// The user at the other end of a connected socket is this user.
bool peerIsSameUser(const QLocalSocket& socket) {
    return platform::peerIsCurrentUser(static_cast<std::intptr_t>(socket.socketDescriptor()));
}

void appendNumber(QByteArray& out, quint32 value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

quint32 numberAt(const QByteArray& bytes, qsizetype at) {
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

QByteArray requestFor(const QList<QByteArray>& paths) {
    QByteArray body;
    appendNumber(body, static_cast<quint32>(paths.size()));
    for (const QByteArray& path : paths) {
        appendNumber(body, static_cast<quint32>(path.size()));
        body.append(path);
    }
    QByteArray request(kRequestTag, 4);
    appendNumber(request, static_cast<quint32>(body.size()));
    return request + body;
}

// The file names of a whole request body, or nothing when it is not one.
std::optional<QStringList> filesOf(const QByteArray& body) {
    if (body.size() < 4)
        return std::nullopt;
    const quint32 count = numberAt(body, 0);
    if (count > static_cast<quint32>(kMaxRequestFiles))
        return std::nullopt;
    QStringList files;
    qsizetype at = 4;
    for (quint32 i = 0; i < count; ++i) {
        if (body.size() - at < 4)
            return std::nullopt;
        const quint32 length = numberAt(body, at);
        at += 4;
        if (length == 0 || length > static_cast<quint32>(body.size() - at))
            return std::nullopt;
        const QByteArray path = body.mid(at, length);
        at += length;
        if (path.contains('\0') || !platform::isAbsolutePath(path.toStdString()))
            return std::nullopt;
        files.append(pathFromNative(path));
    }
    if (at != body.size())
        return std::nullopt;
    return files;
}

// Sends one request and waits for the window to take it.
bool sendRequest(const QString& socketPath, const QList<QByteArray>& paths) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kAnswerWaitMs) || !peerIsSameUser(socket))
        return false;
    socket.write(requestFor(paths));
    QElapsedTimer waited;
    waited.start();
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(static_cast<int>(qMax<qint64>(1, kAnswerWaitMs - waited.elapsed()))))
            return false;
    }
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(static_cast<int>(qMax<qint64>(1, kAnswerWaitMs - waited.elapsed()))))
            return false;
    }
    return socket.read(1) == QByteArray(1, kTaken);
}

} // namespace

InstanceAddress instanceAddress() {
    QString name = qEnvironmentVariable("VELORIM_INSTANCE");
    if (platform::isAbsolutePath(nativePath(name).toStdString()))
        return {name, QString()};
    if (name.isEmpty())
        name = QString::fromLatin1(kDefaultSocketName);
    const platform::PrivateFolder folder = platform::userPrivateFolder();
    if (!folder.ok())
        return {QString(), laterStartsOwnWindows(folderProblem(folder.path, folder.fault, folder.error))};
    return {pathFromNative(
                QByteArray::fromStdString(platform::inFolder(folder.path, nativePath(name).toStdString()))),
            QString()};
}

bool handFilesToRunningWindow(const QStringList& files, const QString& socketPath) {
    if (socketPath.isEmpty())
        return false;
    // Only a socket of this user's, in a folder only this user can write, is
    // trusted with the names; anything else gets nothing and the start opens a
    // window of its own.
    const std::string native = nativePath(socketPath).toStdString();
    if (platform::privateFolderFault(platform::parentFolder(native)) != platform::FolderFault::None ||
        platform::socketNameState(native) != platform::SocketNameState::OwnSocket)
        return false;

    // File names travel as the bytes that name them, which need not be UTF-8,
    // several requests for more than one may hold.
    QList<QList<QByteArray>> requests{{}};
    qsizetype bytes = kPrefixBytes + 4;
    for (const QString& file : files) {
        const QByteArray path = nativePath(absoluteFilePath(file));
        const qsizetype size = 4 + path.size();
        if (kPrefixBytes + 4 + size > kMaxRequestBytes)
            return false; // no file name is that long: not ours to send
        if (requests.last().size() == kMaxRequestFiles || bytes + size > kMaxRequestBytes) {
            requests.append(QList<QByteArray>());
            bytes = kPrefixBytes + 4;
        }
        requests.last().append(path);
        bytes += size;
    }
    for (const QList<QByteArray>& paths : std::as_const(requests)) {
        if (!sendRequest(socketPath, paths))
            return false;
    }
    return true;
}

// What one connection has sent so far, and how long it may still take.
struct InstanceServer::Request {
    QByteArray bytes;
    QTimer* idle = nullptr;
    QElapsedTimer age;
};

InstanceServer::InstanceServer(const QString& socketPath, QObject* parent)
    : QObject(parent), m_path(socketPath), m_server(new QLocalServer(this)), m_watch(new QTimer(this)) {
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &InstanceServer::takeConnections);
    m_watch->setInterval(kWatchMs);
    connect(m_watch, &QTimer::timeout, this, &InstanceServer::keepListening);
}

InstanceServer::~InstanceServer() {
    for (Request* request : std::as_const(m_requests))
        delete request;
}

bool InstanceServer::isListening() const {
    return m_server->isListening();
}

InstanceServer::Listen InstanceServer::refuse(const QString& problem) {
    m_problem = laterStartsOwnWindows(problem);
    return Listen::Unusable;
}

InstanceServer::Listen InstanceServer::listen() {
    m_problem.clear();
    if (m_path.isEmpty())
        return refuse(
            QCoreApplication::translate("SingleInstance", "there is no private folder for its socket."));
    const std::string native = nativePath(m_path).toStdString();
    const std::string folder = platform::parentFolder(native);
    if (const platform::FolderFault fault = platform::privateFolderFault(folder);
        fault != platform::FolderFault::None)
        return refuse(folderProblem(folder, fault, 0));
    if (native.size() > platform::maxSocketPathLength())
        return refuse(
            QCoreApplication::translate("SingleInstance", "the name of its socket, %1, is too long.")
                .arg(shownPath(native)));

    switch (platform::socketNameState(native)) {
    case platform::SocketNameState::Free:
        break;
    case platform::SocketNameState::Other:
        return refuse(
            QCoreApplication::translate("SingleInstance", "something else has the name of its socket, %1.")
                .arg(shownPath(native)));
    case platform::SocketNameState::OwnSocket: {
        // Listening would take the name over even from a window that still runs.
        QLocalSocket probe;
        probe.connectToServer(m_path);
        if (probe.waitForConnected(kProbeWaitMs) && peerIsSameUser(probe))
            return Listen::AnotherWindow;
        probe.abort();
        // A socket left by a window that ended without cleaning up answers no one.
        if (!platform::removeOwnSocket(native))
            return refuse(QCoreApplication::translate("SingleInstance",
                                                      "something else has the name of its socket, %1.")
                              .arg(shownPath(native)));
        break;
    }
    }
    if (!m_server->listen(m_path))
        return refuse(QCoreApplication::translate("SingleInstance", "its socket %1 could not be made: %2.")
                          .arg(shownPath(native), m_server->errorString()));
    m_watch->start();
    return Listen::Listening;
}

void InstanceServer::keepListening() {
    // The server closes itself for good when accepting fails (no file handles
    // left, say); once things have calmed, it listens again.
    if (m_server->isListening())
        return;
    m_server->close();
    if (listen() != Listen::Listening)
        m_watch->start(); // listen() stops nothing: try again later
}

void InstanceServer::takeConnections() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (m_requests.size() >= kMaxConnections || !peerIsSameUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto* request = new Request;
        request->idle = new QTimer(socket);
        request->idle->setSingleShot(true);
        request->idle->setInterval(kIdleMs);
        request->age.start();
        m_requests.insert(socket, request);
        connect(request->idle, &QTimer::timeout, this, [this, socket] { drop(socket); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { drop(socket); });
        request->idle->start();
        if (socket->bytesAvailable() > 0)
            readRequest(socket);
    }
    // Accepting may have failed meanwhile and closed the server.
    if (!m_server->isListening())
        QTimer::singleShot(0, this, &InstanceServer::keepListening);
}

void InstanceServer::drop(QLocalSocket* socket) {
    Request* request = m_requests.take(socket);
    if (!request)
        return;
    delete request;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void InstanceServer::readRequest(QLocalSocket* socket) {
    Request* request = m_requests.value(socket);
    if (!request)
        return;
    if (request->age.elapsed() > kRequestMs) {
        drop(socket); // a trickle that never ends
        return;
    }
    request->idle->start();
    // Never more than a whole request is kept, so a flood costs nothing.
    const qsizetype room = kPrefixBytes + kMaxRequestBytes - request->bytes.size();
    request->bytes.append(socket->read(room));
    const QByteArray& bytes = request->bytes;
    if (bytes.size() >= 4 && !bytes.startsWith(QByteArrayView(kRequestTag, 4))) {
        drop(socket);
        return;
    }
    if (bytes.size() < kPrefixBytes)
        return;
    const quint32 length = numberAt(bytes, 4);
    if (length > static_cast<quint32>(kMaxRequestBytes)) {
        drop(socket);
        return;
    }
    if (bytes.size() < kPrefixBytes + static_cast<qsizetype>(length))
        return; // the rest is on its way
    const std::optional<QStringList> files = filesOf(bytes.mid(kPrefixBytes, length));
    if (!files) {
        drop(socket);
        return;
    }
    // Answered and closed before anything is done with the files.
    m_requests.remove(socket);
    delete request;
    socket->disconnect(this);
    socket->write(QByteArray(1, kTaken));
    socket->flush();
    socket->disconnectFromServer();
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (socket->state() == QLocalSocket::UnconnectedState)
        socket->deleteLater();
    Q_EMIT filesReceived(*files);
}

} // namespace velorim::gui
