#include "gui/shell/single_instance.h"

#include "core/io/file_io.h"

#include <QDataStream>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace velorim::gui {

namespace {

constexpr quint32 kRequestTag = 0x564c524d; // "VLRM"
constexpr int kWaitMs = 5000;
constexpr char kTaken = 'k';

} // namespace

QString instanceServerName() {
    const QString name = qEnvironmentVariable("VELORIM_INSTANCE");
    if (!name.isEmpty())
        return name;
    return QStringLiteral("velorim-%1").arg(static_cast<qulonglong>(getuid()));
}

bool handFilesToRunningWindow(const QStringList& files, const QString& serverName) {
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(kWaitMs))
        return false;
    // File names travel as the bytes that name them, which need not be UTF-8.
    QList<QByteArray> paths;
    for (const QString& file : files)
        paths.append(nativePath(QFileInfo(file).absoluteFilePath()));
    QByteArray request;
    QDataStream out(&request, QIODevice::WriteOnly);
    out << kRequestTag << paths;
    socket.write(request);
    if (!socket.waitForBytesWritten(kWaitMs))
        return false;
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(kWaitMs))
            return false;
    }
    return socket.read(1) == QByteArray(1, kTaken);
}

InstanceServer::InstanceServer(const QString& serverName, QObject* parent)
    : QObject(parent), m_name(serverName), m_server(new QLocalServer(this)) {
    // Only this user's processes may hand files to this user's window.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &InstanceServer::takeConnection);
}

bool InstanceServer::listen() {
    // Listening would take the name over even from a window that still runs.
    QLocalSocket probe;
    probe.connectToServer(m_name);
    if (probe.waitForConnected(500))
        return false;
    // A socket left by a window that ended without cleaning up answers no one.
    QLocalServer::removeServer(m_name);
    return m_server->listen(m_name);
}

void InstanceServer::takeConnection() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        if (socket->bytesAvailable() > 0)
            readRequest(socket);
    }
}

void InstanceServer::readRequest(QLocalSocket* socket) {
    QDataStream in(socket);
    in.startTransaction();
    quint32 tag = 0;
    QList<QByteArray> paths;
    in >> tag >> paths;
    if (!in.commitTransaction())
        return; // the rest is still on its way
    if (tag != kRequestTag) {
        socket->abort();
        return;
    }
    QStringList files;
    for (const QByteArray& path : std::as_const(paths))
        files.append(pathFromNative(path));
    socket->write(QByteArray(1, kTaken));
    socket->flush();
    Q_EMIT filesReceived(files);
}

} // namespace velorim::gui
