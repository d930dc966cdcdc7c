#pragma once
// A run of an export window: its buttons disabled and the window's flag set
// while it lasts, both restored however the run ends.
#include <QWidget>

#include <initializer_list>
#include <vector>

namespace courts {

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
