// test_rtsp_server [--shared] PORT PIPELINE [USER PASSWORD]: serves rtsp://127.0.0.1:PORT/camera, and prints the
// port. Each viewer gets a pipeline of its own, unless shared: then all watch the one that the first viewer started,
// and it runs on while nobody watches.

#include <gst/rtsp-server/rtsp-server.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/prctl.h>

namespace {

// The login and the factory meet in the role "viewer": the token that a user gets carries it, and
// the factory grants it access and construction. A different name on either side would shut the
// user out in spite of a right password.
void RequirePassword(GstRTSPServer* server, GstRTSPMediaFactory* factory, const char* user, const char* password)
{
    gst_rtsp_media_factory_add_role(factory, "viewer", GST_RTSP_PERM_MEDIA_FACTORY_ACCESS, G_TYPE_BOOLEAN, TRUE,
                                    GST_RTSP_PERM_MEDIA_FACTORY_CONSTRUCT, G_TYPE_BOOLEAN, TRUE, nullptr);
    GstRTSPAuth* auth = gst_rtsp_auth_new();
    gst_rtsp_auth_set_supported_methods(auth, GST_RTSP_AUTH_DIGEST);
    gst_rtsp_auth_add_digest(auth, user, password,
                             gst_rtsp_token_new(GST_RTSP_TOKEN_MEDIA_FACTORY_ROLE, G_TYPE_STRING, "viewer", nullptr));
    gst_rtsp_server_set_auth(server, auth);
}

} // namespace

int main(int argc, char** argv)
{
    // Dropping the flag moves the rest down by one, so that PORT is argv[1] either way.
    const bool shared = argc > 1 && std::strcmp(argv[1], "--shared") == 0;
    if (shared) {
        --argc;
        ++argv;
    }
    // Three counts the program, PORT and PIPELINE; five adds USER and PASSWORD. A user without a
    // password makes four and ends here.
    if (argc != 3 && argc != 5)
        return 2;
    // The main loop below has nothing that quits it, so the kernel ends the server when its parent
    // dies.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    gst_init(nullptr, nullptr);

    GstRTSPServer* server = gst_rtsp_server_new();
    gst_rtsp_server_set_address(server, "127.0.0.1");
    gst_rtsp_server_set_service(server, argv[1]);
    GstRTSPMediaFactory* factory = gst_rtsp_media_factory_new();
    gst_rtsp_media_factory_set_launch(factory, argv[2]);
    if (shared) {
        gst_rtsp_media_factory_set_shared(factory, TRUE);
        gst_rtsp_media_factory_set_suspend_mode(factory, GST_RTSP_SUSPEND_MODE_NONE);
        gst_rtsp_media_factory_set_stop_on_disconnect(factory, FALSE);
    }
    if (argc == 5)
        RequirePassword(server, factory, argv[3], argv[4]);
    gst_rtsp_mount_points_add_factory(gst_rtsp_server_get_mount_points(server), "/camera", factory);
    if (gst_rtsp_server_attach(server, nullptr) == 0)
        return 1;

    // PORT 0 lets the system choose, so the number is known only once the server is attached.
    // Without the flush it could stay in the buffer of a pipe.
    std::printf("%d\n", gst_rtsp_server_get_bound_port(server));
    std::fflush(stdout);
    g_main_loop_run(g_main_loop_new(nullptr, FALSE));
}
