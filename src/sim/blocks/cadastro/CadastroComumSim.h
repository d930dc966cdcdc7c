#pragma once
// Pieces of the cadastral kinds' column tables shared by their writers.
#include "sim/blocks/despesa/DocumentosDespesaSim.h"
#include "sim/core/EscritorRegistroSim.h"

#include <QDate>

namespace cadastro {

inline const platform::Query &origemDe(const RegistroSim &r)
{
    return *r.origem();
}

inline QDate dataDe(const RegistroSim &r, const QString &campo)
{
    return origemDe(r).value(campo).toDate();
}

// An end date goes out only in the month it falls in (the month of its
// dd/mm/yyyy text against the competence's month); 0 otherwise.
inline RegraElementoSim fimNoMes(const QString &campo)
{
    return [campo](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
        const QDate fim = dataDe(r, campo);
        if (fim.isValid() && fim.toString(QStringLiteral("MM")) == e.contexto().mesCompetencia())
            return DataInteiraSim(fim);
        return 0;
    };
}

// 1 when the manager of the source row (GESCOD) is also an expense authoriser.
inline ElementoSim ordenador(const QString &coluna)
{
    return elemento::numero(coluna, [](ExecucaoRegistroSim &e, const RegistroSim &r) {
        const QVariantList &o = e.procura(QStringLiteral("SELECT FIRST 1 1 FROM UND_ORC_ORD WHERE UOOPESSOA = :PESSOA"),
                                          {{QStringLiteral("PESSOA"), origemDe(r).value(QStringLiteral("GESCOD"))}});
        return QVariant(o.isEmpty() ? 0 : 1);
    });
}

// The first characters of a source field (40 by default).
inline RegraElementoSim primeiros(const QString &campo, int tamanho = 40)
{
    return [campo, tamanho](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
        return origemDe(r).text(campo).left(tamanho);
    };
}

// The kind's code and municipality, staged only (the line starts with both);
// colunaDocumento names a code column that does not follow the prefix.
inline std::vector<ElementoSim> cabecalho(const QString &prefixo, const QString &codigo,
                                          const QString &colunaDocumento = QString())
{
    std::vector<ElementoSim> c = elemento::cabecalho(prefixo, codigo);
    if (!colunaDocumento.isEmpty())
        c[0].coluna = colunaDocumento;
    return c;
}

// The history row of the window's governo (per-governo window only).
inline void comGoverno(DescricaoRegistroSim &d, const PerfilSim &perfil)
{
    if (!perfil.porGoverno)
        return;
    d.elementos.push_back(elemento::governo());
    d.leituraPorGoverno = true;
}

inline RecusasSim recusasDe(const QString &tabela, const QString &relacao)
{
    RecusasSim r;
    r.tabela = tabela;
    r.relacao = relacao;
    return r;
}

} // namespace cadastro
