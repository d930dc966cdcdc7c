// Stands in for the suite's outside audit program in the tests: it runs until
// a file "fim" appears in its working folder (at most 60 s) and then ends.
#include <chrono>
#include <filesystem>
#include <thread>

int main()
{
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists("fim") && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return 0;
}
