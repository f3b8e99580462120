/*
 * Runs one server from the command-line options until SIGINT or SIGTERM arrives. The main thread
 * blocks both signals, starts the server and then only waits; leaving the try block destroys the
 * server before the process exits.
 */
#include "server/LocalServer.h"

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    std::string database = "pairtile-server.db";
    std::string address = server::LocalServer::Loopback;
    uint16_t port = 8642;
    std::vector<std::string> trustedProxies;
    CLI::App program("The server of Pairtile. Play on it with: pairtile --server URL");
    program.add_option("--database", database, "The file that holds the players")->capture_default_str();
    program.add_option("--address", address, "Listen here; 0.0.0.0 lets other machines in")->capture_default_str();
    program.add_option("--port", port, "0 is any free one")->capture_default_str();
    program.add_option("--trusted-proxy", trustedProxies,
                       "A reverse proxy's address, whose X-Forwarded-For names the caller; repeatable");
    // Returns from main by itself on --help or a bad option, before a server exists.
    CLI11_PARSE(program, argc, argv);

    // Blocked before the server's thread starts, so that only this one receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const server::LocalServer server(database, address, port, server::HttpListener::DefaultConnections, {},
                                         trustedProxies);
        // std::endl flushes, so the line shows before the wait even when output goes to a pipe.
        std::cout << "Listening on " << server.Url() << std::endl;
        int received = 0;
        // Takes the blocked signal here instead of letting its default action end the process, so
        // the server's destructor still runs.
        sigwait(&stopSignals, &received);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "The server cannot start: " << error.what() << '\n';
        return 1;
    }
}
