#include "TestSupport.h"

#include <csignal>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <gtest/gtest.h>

namespace testing_support {

ScriptedPrompt::ScriptedPrompt()
{
    platform::setPromptService(this);
}

ScriptedPrompt::~ScriptedPrompt()
{
    platform::setPromptService(nullptr);
}

QStringList ScriptedPrompt::texts() const
{
    QStringList result;
    for (const Entry &e : m_entries)
        result << e.text;
    return result;
}

void ScriptedPrompt::message(const QString &caption, const QString &text, platform::PromptIcon icon)
{
    m_entries.push_back({Entry::Message, caption, text, icon, false});
}

bool ScriptedPrompt::question(const QString &caption, const QString &text, bool defaultYes, platform::PromptIcon icon)
{
    m_entries.push_back({Entry::Question, caption, text, icon, defaultYes});
    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return false;
    }
    const bool yes = m_answers.front();
    m_answers.pop_front();
    return yes;
}

TempDatabase::TempDatabase(schema::Content content)
{
    static std::atomic<int> counter{0};
    m_path = m_dir.filePath(QStringLiteral("TESTE.FDB"));
    m_db = std::make_unique<platform::Database>(QStringLiteral("test%1").arg(++counter));
    schema::createDatabase(*m_db, m_path, content);
}

TempRoot::TempRoot()
{
    m_hadPrevious = qEnvironmentVariableIsSet("VARNEO_ROOT");
    m_previous = qgetenv("VARNEO_ROOT");
    qputenv("VARNEO_ROOT", m_dir.path().toLocal8Bit());
}

TempRoot::~TempRoot()
{
    if (m_hadPrevious)
        qputenv("VARNEO_ROOT", m_previous);
    else
        qunsetenv("VARNEO_ROOT");
}

QString TempRoot::write(const QString &relative, const QByteArray &bytes) const
{
    const QString path = m_dir.filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString fixturePath(const QString &relative)
{
    return QStringLiteral(VARNEO_FIXTURES_DIR "/") + relative;
}

FileSizeLimit::FileSizeLimit(long long bytes)
{
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    m_previousSoft = static_cast<long long>(limit.rlim_cur);
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(m_previousSoft);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_previousHandler);
}

}
