#pragma once
// A run of an export window: its buttons disabled and the window's flag set
// while it lasts, both restored however the run ends.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace courts {

// The pending window messages of a long run, at most every 20 ms: the window
// repaints and answers as it would after every row, without a poll per row.
inline std::function<void()> EventosDaJanela()
{
    auto relogio = std::make_shared<QElapsedTimer>();
    relogio->start();
    return [relogio] {
        if (relogio->elapsed() >= 20) {
            QCoreApplication::processEvents();
            relogio->restart();
        }
    };
}

class ExecucaoJanela {
public:
    ExecucaoJanela(bool &executando, std::initializer_list<QWidget *> botoes) : m_executando(executando), m_botoes(botoes)
    {
        m_executando = true;
        for (QWidget *b : m_botoes)
            b->setEnabled(false);
    }
    ~ExecucaoJanela()
    {
        for (QWidget *b : m_botoes)
            b->setEnabled(true);
        m_executando = false;
    }
    ExecucaoJanela(const ExecucaoJanela &) = delete;
    ExecucaoJanela &operator=(const ExecucaoJanela &) = delete;

private:
    bool &m_executando;
    std::vector<QWidget *> m_botoes;
};

}
