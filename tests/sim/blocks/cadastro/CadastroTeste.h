#pragma once
// Fixture of the cadastral writers' tests: the register rows and the findings
// as values, the files of the output folder and both SIM windows' contexts.
#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "../EscritorSimFixtureTest.h"
#include "TestSupport.h"

#include <ostream>
#include <vector>

struct RegistroArquivo {
    QString codarq, arquivo, nome, bloco, ordem, linhas, somatorio, governo;
    bool operator==(const RegistroArquivo &) const = default;
};

inline std::ostream &operator<<(std::ostream &os, const RegistroArquivo &r)
{
    return os << '{' << r.codarq.toStdString() << ',' << r.arquivo.toStdString() << ',' << r.nome.toStdString()
              << ',' << r.bloco.toStdString() << ',' << r.ordem.toStdString() << ',' << r.linhas.toStdString() << ','
              << r.somatorio.toStdString() << ',' << r.governo.toStdString() << '}';
}

// A SIM_ERROS row whole.
struct AchadoGravado {
    QString ocorrencia3, tabela, relacao, campo, erro, ocorrencia1, ocorrencia2;
    int linha;
    bool operator==(const AchadoGravado &) const = default;
};

inline std::ostream &operator<<(std::ostream &os, const AchadoGravado &a)
{
    return os << '{' << a.ocorrencia3.toStdString() << ',' << a.tabela.toStdString() << ','
              << a.relacao.toStdString() << ',' << a.campo.toStdString() << ',' << a.erro.toStdString() << ','
              << a.ocorrencia1.toStdString() << ',' << a.ocorrencia2.toStdString() << ',' << a.linha << '}';
}

class CadastroTeste : public EscritorSimTeste {
protected:
    CadastroTeste()
    {
        ctx.GovernoCamaraSim = 2;
        ctx.mostraProgressoGeral = [this](int p) { barraGeral = p; };
    }

    std::vector<RegistroArquivo> registros()
    {
        std::vector<RegistroArquivo> r;
        auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_ARQUIVOS ORDER BY CODARQ, GOVERNO"));
        q.exec();
        while (q.next())
            r.push_back({q.text("CODARQ"), q.text("ARQUIVO"), q.text("NOME"), q.text("BLOCO"), q.text("ORDEM"),
                         q.text("LINHAS"), q.text("SOMATORIO"), q.text("GOVERNO")});
        return r;
    }

    std::vector<AchadoGravado> achadosGravados()
    {
        std::vector<AchadoGravado> r;
        auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_ERROS ORDER BY LINHA, OCORRENCIA1"));
        q.exec();
        while (q.next())
            r.push_back({q.text("OCORRENCIA3"), q.text("TABELA"), q.text("RELACAO"), q.text("CAMPO"), q.text("ERRO"),
                         q.text("OCORRENCIA1"), q.text("OCORRENCIA2"), int(q.integer("LINHA"))});
        return r;
    }

    int linhasDe(const char *tabela)
    {
        return t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabela)).toInt();
    }

    // The older window's context (exercises before 2023).
    void janelaAnterior(int tipoEntidade)
    {
        ctx.PorGoverno = false;
        ctx.TipoEntidadeSim = tipoEntidade;
    }
    // The per-governo window for governo g of type tipo.
    void governo(int g, int tipo)
    {
        ctx.PorGoverno = true;
        ctx.GovernoAtual = g;
        ctx.TipoGovernoSim = tipo;
        ctx.TipoEntidadeSim = tipo;
    }

    // Runs the per-governo order of the entity and governo types and expects
    // each named writer registered and none logged as unavailable.
    void executaOrdemComEscritores(int tipoEntidade, int tipoGoverno, std::initializer_list<const char *> botoes)
    {
        CondicoesOrdemSim c;
        c.tipoEntidade = tipoEntidade;
        c.tipoGoverno = tipoGoverno;
        // A consortium's set ends with the trial balance, whose gate stops a
        // run whose writers logged an error.
        try {
            ExecutaOrdemSim(ctx, t.db(), OrdemEscritoresSiafic(c), EscritoresSim());
        } catch (const SilentAbort &) {
        }
        for (const char *b : botoes) {
            EXPECT_NE(EscritoresSim().procura(QString::fromLatin1(b)), nullptr) << b;
            EXPECT_EQ(t.db()
                          .scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS WHERE ERRO = :E"),
                                  {{QStringLiteral("E"), MensagemGeradorIndisponivel(QString::fromLatin1(b))}})
                          .toInt(),
                      0)
                << b;
        }
    }

    int barraGeral = -1;
};
