"""Usage: server.py http|smtp|smtp-plain|silent FOLDER. Prints its process id and its loopback port."""

import asyncio
import email
import functools
import http.server
import logging
import os
import signal
import socket
import ssl
import subprocess
import sys
from pathlib import Path

kind, folder = sys.argv[1:]
os.chdir(folder)
logging.disable()  # Refused connections are what the tests are after.
signal.alarm(60)  # Never outlives a test that crashed.


def announce(listener):
    print(os.getpid(), listener.getsockname()[1], flush=True)


def self_signed():
    subprocess.run(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=test"
        " -addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out certificate.pem".split(),
        check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain("certificate.pem", "key.pem")
    return context


class Mailbox:
    async def handle_DATA(self, server, session, envelope):
        mail = email.message_from_bytes(envelope.content)
        headers = "".join(f"{name}: {value}\n" for name, value in mail.items())
        Path("mail.txt").write_bytes(f"{headers}\n".encode() + mail.get_payload(0).get_payload(decode=True))
        return "250 OK"


async def serve_mail():
    from aiosmtpd.smtp import SMTP, AuthResult

    def log_in(server, session, envelope, mechanism, given):
        return AuthResult(success=tuple(given) == (b"from@example.org", b"secret"), handled=False)

    tls = self_signed() if kind == "smtp" else None
    session = functools.partial(SMTP, Mailbox(), hostname="test", tls_context=tls, authenticator=log_in,
                                auth_required=bool(tls), auth_require_tls=bool(tls))
    server = await asyncio.get_running_loop().create_server(session, "127.0.0.1", 0)
    announce(server.sockets[0])
    await server.serve_forever()


if kind == "http":
    web = http.server.HTTPServer(("127.0.0.1", 0), http.server.SimpleHTTPRequestHandler)
    announce(web.socket)
    web.serve_forever()
elif kind == "silent":
    with socket.create_server(("127.0.0.1", 0)) as mute:
        announce(mute)
        signal.pause()
else:
    asyncio.run(serve_mail())
