/*
 * A local HTTP server for the picture tests that answers each request path with a route the test
 * registered beforehand. Each incoming connection gets its own request buffer; once the headers
 * are complete, the path is decoded and counted in requests_, and then Answer looks up routes_.
 * Paths with no route get a 404. Every answer closes its connection, so each connection carries
 * exactly one request. MakePicture builds real encoded picture bytes that a test can give to
 * Serve.
 */
#include "TestPictureServer.h"

#include <QBuffer>
#include <QImage>
#include <QTcpSocket>
#include <QTimer>

namespace tallowmere::test {

TestPictureServer::TestPictureServer() {
    // Port 0 lets the system pick a free port; Address reads back the port that was actually
    // bound.
    if (!server_.listen(QHostAddress::LocalHost, 0))
        qFatal("the test picture server cannot listen");
    connect(&server_, &QTcpServer::newConnection, this, &TestPictureServer::OnConnection);
}

QString TestPictureServer::Address() const {
    return QStringLiteral("http://127.0.0.1:%1/").arg(server_.serverPort());
}

int TestPictureServer::AllRequests() const {
    int all = 0;
    for (int n : requests_)
        all += n;
    return all;
}

void TestPictureServer::OnConnection() {
    // Drains every pending connection, because one newConnection signal can stand for several.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        // Parenting each socket to the server means any socket still open is deleted together with
        // the server.
        socket->setParent(this);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Each socket gets its own buffer, shared with its lambda, because a request may arrive
        // over several readyRead calls.
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
            request->append(socket->readAll());
            // Nothing is answered until the blank line that ends the headers has arrived.
            if (!request->contains("\r\n\r\n"))
                return;
            // "GET /path HTTP/1.1"
            const QList<QByteArray> words = request->left(request->indexOf("\r\n")).split(' ');
            // For a request line "GET /a%20b.jpg HTTP/1.1", words[1] decodes to "/a b.jpg". A
            // request line with fewer than two words gives an empty path, which is then counted
            // and answered like any other path.
            const QString path = words.size() >= 2
                                     ? QString::fromUtf8(QByteArray::fromPercentEncoding(words[1]))
                                     : QString();
            // Clearing the buffer lets a further request on the same socket start fresh.
            request->clear();
            // The count goes up before answering, so paths with no route (answered with 404) and
            // Silent routes are counted too.
            requests_[path] += 1;
            Answer(socket, path);
        });
    }
}

void TestPictureServer::Answer(QTcpSocket* socket, const QString& path) {
    const auto found = routes_.constFind(path);
    Route route;
    route.kind = Kind::Status;
    route.status = 404;
    if (found != routes_.constEnd())
        route = *found;
    QByteArray head;
    QByteArray body = route.body;
    switch (route.kind) {
    case Kind::Serve:
        head = "HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\n";
        break;
    case Kind::Status:
        body = "no picture here";
        head = "HTTP/1.1 " + QByteArray::number(route.status) +
               " Fault\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
        break;
    case Kind::Silent:
        return;
    case Kind::Delayed: {
        // After route.size milliseconds, the route is stored back as Serve, so later requests for
        // this path are answered at once. Because the socket is the timer's context, the callback
        // is dropped if the socket is deleted first.
        Route now = route;
        now.kind = Kind::Serve;
        QTimer::singleShot(int(route.size), socket, [this, socket, path, now] {
            routes_.insert(path, now);
            Answer(socket, path);
        });
        return;
    }
    case Kind::CutOff:
        // Content-Length announces the full body but only the first half is written; for a 10-byte
        // body, 10 is announced and 5 bytes are sent.
        head = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
        body = body.left(body.size() / 2);
        break;
    case Kind::Endless:
        // There is no Content-Length here; the client can only find the end of the body when the
        // connection closes.
        head = "HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\n";
        body = QByteArray(route.size, 'x');
        break;
    case Kind::Redirect:
        head = "HTTP/1.1 302 Found\r\nLocation: " + route.location + "\r\nContent-Length: 0\r\n";
        body.clear();
        break;
    }
    // Every answer except Silent and Delayed ends with "Connection: close" and a disconnect, which
    // keeps the one-request-per-connection rule.
    socket->write(head + "Connection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

QByteArray MakePicture(const char* format, QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // Every seventh row gets a colour that varies with x and y, so the encoded picture is not a
    // single flat colour.
    for (int y = 0; y < size.height(); y += 7)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, QColor((x * 3) % 255, y % 255, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace tallowmere::test
