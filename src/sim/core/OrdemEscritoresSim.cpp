#include "OrdemEscritoresSim.h"

#include "platform/Database.h"
#include "sim/core/SimArquivos.h"

#include <initializer_list>

// --- Registry ---------------------------------------------------------------

QString RegistroEscritoresSim::nomeDoBotao(const QString &nome)
{
    return nome.endsWith(QStringLiteral("Click")) ? nome.chopped(5) : nome;
}

void RegistroEscritoresSim::registra(const QString &botao, EscritorSim escritor)
{
    m_escritores[nomeDoBotao(botao)] = std::move(escritor);
}

const EscritorSim *RegistroEscritoresSim::procura(const QString &nome) const
{
    const auto it = m_escritores.find(nomeDoBotao(nome));
    return it == m_escritores.end() || !it->second ? nullptr : &it->second;
}

QStringList RegistroEscritoresSim::nomes() const
{
    QStringList r;
    for (const auto &[nome, escritor] : m_escritores)
        r << nome;
    return r;
}

// --- Order ------------------------------------------------------------------

namespace {

void escritores(std::vector<PassoOrdemSim> &ordem, std::initializer_list<const char *> botoes)
{
    for (const char *botao : botoes)
        ordem.push_back({PassoOrdemSim::Tipo::Escritor, QString::fromLatin1(botao), {}, {}, false});
}

void semTratador(std::vector<PassoOrdemSim> &ordem, std::initializer_list<const char *> botoes)
{
    for (const char *botao : botoes)
        ordem.push_back({PassoOrdemSim::Tipo::SemTratador, QString::fromLatin1(botao), {}, {}, false});
}

void etapa(std::vector<PassoOrdemSim> &ordem, const QString &titulo, const QString &passo, bool avanca)
{
    ordem.push_back({PassoOrdemSim::Tipo::Etapa, {}, titulo, passo, avanca});
}

}

QStringList BotoesPrevidenciaSim()
{
    return {QStringLiteral("CI965"), QStringLiteral("MI2015"), QStringLiteral("CN2015"), QStringLiteral("ME2015"),
            QStringLiteral("AR971"), QStringLiteral("LR2015"), QStringLiteral("IN2015"), QStringLiteral("PR972"),
            QStringLiteral("DR976"), QStringLiteral("AD977")};
}

CondicoesOrdemSim CondicoesOrdemSimDe(const SimContexto &ctx, platform::Database &db,
                                      const QString &marcaPrevidencia)
{
    CondicoesOrdemSim c;
    c.tipoEntidade = ctx.TipoEntidadeSim;
    c.tipoGoverno = ctx.TipoGovernoSim;
    c.patrimonio = db.tableExists(QStringLiteral("PAT_BENSMOVEIS"));
    c.marcaPrevidencia = marcaPrevidencia;
    return c;
}

std::vector<PassoOrdemSim> OrdemEscritoresSiafic(const CondicoesOrdemSim &c)
{
    std::vector<PassoOrdemSim> ordem;
    if (c.tipoEntidade == 5) {
        escritores(ordem, {"gecons", "cs101", "ec1021", "CLCONS", "LICONS", "PECONS", "LTCONS", "TLCONS", "DLCONS",
                           "COCONS", "CTCONS", "bb306", "ba308", "be2018", "bc305", "B999"});
        return ordem;
    }

    // By governo type.
    if (c.tipoGoverno == 1) {
        escritores(ordem, {"OR103", "UO104", "DE202", "PG205", "PA203", "RE2015", "EP2015", "CA2015", "FA2015",
                           "B703", "B704", "MF2015", "TF2011"});
    }
    if (c.tipoGoverno == 1 || c.tipoGoverno == 2)
        escritores(ordem, {"GE101", "UG108", "XC107", "OD109"});

    // Every governo.
    escritores(ordem, {"CB106", "ef2015"});
    if (c.tipoEntidade != 2)
        escritores(ordem, {"tr2018", "at2018", "BR2015"});
    escritores(ordem, {"TX403", "AX404", "CL2011", "MC2011", "LI2011", "PE2011", "LT2011", "TL2011", "CO2011",
                       "CT2011", "OS2015", "MO2015", "SO2015", "DL2015", "PS2018", "NE2018", "LQ612", "NF2015",
                       "IF2015", "B805", "NP604", "CP605", "PF613", "AE606", "EL610", "eg2010", "XD2011", "B609",
                       "B303"});
    etapa(ordem, QStringLiteral("Estorno e Transferências Finaceiras"), QStringLiteral("56/57"), true);
    etapa(ordem, QStringLiteral("Estorno de Despesa Extra-Orçamentária"), QStringLiteral("57/57"), false);
    escritores(ordem, {"B615"});
    etapa(ordem, {}, {}, true);
    escritores(ordem, {"BD2015", "B304", "B999"});

    if (c.patrimonio) {
        escritores(ordem, {"BP2015", "RB2015"});
        semTratador(ordem, {"B981", "B983", "RP2011"});
    }

    if (c.tipoGoverno == 4 || c.marcaPrevidencia == QStringLiteral("S")) {
        for (const QString &botao : BotoesPrevidenciaSim())
            ordem.push_back({PassoOrdemSim::Tipo::Escritor, botao, {}, {}, false});
    }
    return ordem;
}

std::vector<PassoOrdemSim> OrdemBalancetesSiafic(const CondicoesOrdemSim &c)
{
    std::vector<PassoOrdemSim> ordem;
    escritores(ordem, {"bb306", "ba308"});
    if (c.tipoGoverno != 2)
        escritores(ordem, {"be2018"});
    escritores(ordem, {"bc305"});
    return ordem;
}

QStringList BotoesDaOrdem(const std::vector<PassoOrdemSim> &ordem)
{
    QStringList r;
    for (const PassoOrdemSim &p : ordem) {
        if (p.tipo == PassoOrdemSim::Tipo::Escritor)
            r << p.botao;
    }
    return r;
}

QString MensagemGeradorIndisponivel(const QString &botao)
{
    return QStringLiteral("Gerador ") + botao + QStringLiteral(" indisponível");
}

void ExecutaOrdemSim(SimContexto &ctx, platform::Database &db, const std::vector<PassoOrdemSim> &ordem,
                     const RegistroEscritoresSim &registro)
{
    for (const PassoOrdemSim &p : ordem) {
        switch (p.tipo) {
        case PassoOrdemSim::Tipo::SemTratador:
            break;
        case PassoOrdemSim::Tipo::Etapa:
            if (!p.titulo.isEmpty() || !p.passo.isEmpty())
                ctx.etapa(p.titulo, p.passo);
            if (p.avanca)
                ctx.avancaPasso();
            ctx.eventos();
            break;
        case PassoOrdemSim::Tipo::Escritor:
            if (const EscritorSim *escritor = registro.procura(p.botao)) {
                (*escritor)(ctx, db);
            } else {
                GravaErroSim(ctx, db, OcorrenciaErro, QStringLiteral("Arquivos do Sim"),
                             QStringLiteral("Geradores"), p.botao, MensagemGeradorIndisponivel(p.botao), p.botao,
                             QString(), ctx.LinhaSim);
            }
            break;
        }
    }
}
