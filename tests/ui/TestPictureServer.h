// A small HTTP server on 127.0.0.1 (a free port) for the picture tests: it serves the pictures a
// test gives it and the faults a picture server can show, and counts what it was asked for.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

namespace tallowmere::test {

class TestPictureServer : public QObject {
    Q_OBJECT
public:
    enum class Kind {
        Serve,    // 200 with the body
        Status,   // the status code, a short text body
        Silent,   // reads the request and never answers
        CutOff,   // announces the whole body, sends half of it and closes
        Endless,  // 200 without a length, `size` bytes, then closes
        Redirect, // 302 to `location`
        Delayed,  // 200 with the body after `size` milliseconds
    };
    struct Route {
        Kind kind = Kind::Serve;
        QByteArray body;
        int status = 200;
        QByteArray location;
        qint64 size = 0;
    };

    TestPictureServer();
    // The server's address, ending with '/'.
    QString Address() const;
    void Add(const QString& path, Route route) { routes_.insert(path, std::move(route)); }
    void Serve(const QString& path, const QByteArray& body) {
        Route route;
        route.body = body;
        Add(path, route);
    }
    int Requests(const QString& path) const { return requests_.value(path); }
    int AllRequests() const;

private:
    void OnConnection();
    void Answer(QTcpSocket* socket, const QString& path);

    QTcpServer server_;
    QHash<QString, Route> routes_;
    QHash<QString, int> requests_;
};

// A picture of `size` pixels in `format` ("jpeg" or "png").
QByteArray MakePicture(const char* format, QSize size = QSize(250, 350),
                       QColor colour = QColor(0x33, 0x66, 0x99));

} // namespace tallowmere::test
