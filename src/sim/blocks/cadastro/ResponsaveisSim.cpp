/*
 * Turns the senders of a delivery into register rows and lines by describing them to the shared
 * writer. One query joins each signature row to its five persons, the element list maps that row
 * to the RC_ columns, and the check then logs a manager's CPF that fails. The whole file is held
 * back when the run's error count is not zero, so findings logged earlier in the run decide
 * whether it goes out. The rewrite from the history is derived from the same description.
 */
#include "ResponsaveisSim.h"
#include "CadastroComumSim.h"

#include "platform/Database.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "platform/Documents.h"

namespace {

using cadastro::origemDe;
using cadastro::primeiros;

// The manager as sent: a prefeitura's from the person, post type "90"; any
// other entity's from the manager's SIM_GE101 row (the latest start), empty
// without one.
RegraElementoSim gestor(int campo)
{
    // The field number picks the value: 0 the CPF, 1 the name, 2 the post type. It also indexes
    // the columns of the lookup below, so the SELECT list has to stay in that order.
    return [campo](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
        const platform::Query &o = origemDe(r);
        if (e.contexto().TipoEntidadeSim == 1) {
            switch (campo) {
            case 0:
                return o.text(QStringLiteral("GESTOR_CPF"));
            case 1:
                // Both sources cut the name to 40 characters, so a name of 45 loses its last five
                // whichever branch it comes from.
                return o.text(QStringLiteral("GESTOR_NOME")).left(40);
            default:
                return QStringLiteral("90");
            }
        }
        // The sort columns after the start date settle managements that begin on the same day, so
        // the three elements take their values from one and the same row. The competence does not
        // restrict the lookup, it only breaks ties.
        const QVariantList &ge = e.procura(
            QStringLiteral("SELECT FIRST 1 GE_CPF, GE_NOME, GE_TIPO_CARGO FROM SIM_GE101 WHERE GE_CPF = :CPF "
                           "ORDER BY GE_DATA_INICIO_GESTAO DESC, GE_CODIGO_UNI_GESTORA, GE_CODIGO_ORGAO, "
                           "GE_CODIGO_UNIDADE, GE_DATA_FIM_GESTAO, GE_COMPETENCIA"),
            {{QStringLiteral("CPF"), o.value(QStringLiteral("GESTOR_CPF"))}});
        // The emptiness test has to come first, because indexing an empty list is out of range.
        if (ge.isEmpty() || ge[campo].isNull())
            return QString();
        return campo == 1 ? ge[campo].toString().left(40) : ge[campo].toString();
    };
}

} // namespace

// "12345" becomes "00000012345", a text of 14 characters keeps its first 11, and an empty one
// becomes eleven zeros.
QString CrcSim(const QString &crc)
{
    return crc.left(11).rightJustified(11, u'0');
}

DescricaoRegistroSim DescricaoResponsaveisRC999(const PerfilSim &perfil)
{
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("999"), QStringLiteral("RC"), QStringLiteral("CTR"),
                 QStringLiteral("RESPONSAVEIS PELO ENVIO"), QStringLiteral("Z"), QStringLiteral("29")};
    d.inicioLinha = InicioLinhaSim::Codigo;
    d.titulo = QStringLiteral("Responsáveis pelo envio");
    d.passo = QStringLiteral("49/57");
    d.tabela = QStringLiteral("SIM_RC999");
    d.colunaCompetencia = QStringLiteral("RC_COMPETENCIA");
    d.contadorLeitura = 100;
    // Copied out as a value because the query lambda runs after this function has returned, when
    // the profile reference may no longer hold.
    const bool porGoverno = perfil.porGoverno;
    // Each sender's person, missing ones giving empty values.
    d.origem = [porGoverno](const SimContexto &ctx) {
        // Left joins keep the sender's row when one of the five persons is not registered; an
        // inner join would drop the whole line. The aliases are the names the elements below read.
        QString sql = QStringLiteral(
            "SELECT S.ASSCOD, S.ASSCRC, G.PESCPF AS GESTOR_CPF, G.PESNOME AS GESTOR_NOME, "
            "C.PESCPF AS CONTADOR_CPF, C.PESNOME AS CONTADOR_NOME, "
            "EC.PESCNPJ AS CONTABIL_CNPJ, EC.PESNOME AS CONTABIL_NOME, "
            "AI.PESCPF AS ASSESSOR_CPF, AI.PESNOME AS ASSESSOR_NOME, "
            "EI.PESCNPJ AS INFORMATICA_CNPJ, EI.PESNOME AS INFORMATICA_NOME "
            "FROM ASSINATURASIM S "
            "LEFT JOIN PESSOA G ON G.PESCOD = S.ASSGESTORRESP "
            "LEFT JOIN PESSOA C ON C.PESCOD = S.ASSCONTADOR "
            "LEFT JOIN PESSOA EC ON EC.PESCOD = S.ASSEMPRESACONTABIL "
            "LEFT JOIN PESSOA AI ON AI.PESCOD = S.ASSASSESSORRESP "
            "LEFT JOIN PESSOA EI ON EI.PESCOD = S.ASSEMPRESAINFOR");
        platform::Params p;
        // Only a per-governo profile narrows the senders to the current governo. The condition has
        // to be appended here, before the ORDER BY that closes the statement.
        if (porGoverno) {
            sql += QStringLiteral(" WHERE S.ASSGOVERNO = :GOV");
            p.emplace_back(QStringLiteral("GOV"), ctx.GovernoAtual);
        }
        return ConsultaSim{sql + QStringLiteral(" ORDER BY S.ASSCOD"), p};
    };
    d.elementos = {elemento::fixo(QStringLiteral("RC_TIPO_DOCUMENTO"), QStringLiteral("999"), FormaLinhaSim::Fora),
                   elemento::texto(QStringLiteral("RC_CPF_GESTOR"), gestor(0)),
                   elemento::texto(QStringLiteral("RC_NOME_GESTOR"), gestor(1)),
                   elemento::texto(QStringLiteral("RC_TIPO_CARGO"), gestor(2)),
                   elemento::texto(QStringLiteral("RC_CPF_CONTADOR"), QStringLiteral("CONTADOR_CPF")),
                   elemento::texto(QStringLiteral("RC_CRC"),
                                   [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                       return QVariant(CrcSim(origemDe(r).text(QStringLiteral("ASSCRC"))));
                                   }),
                   elemento::texto(QStringLiteral("RC_CONTADOR"), primeiros(QStringLiteral("CONTADOR_NOME"))),
                   elemento::texto(QStringLiteral("RC_CNPJ_EMP_CONTABIL"), QStringLiteral("CONTABIL_CNPJ")),
                   elemento::texto(QStringLiteral("RC_EMP_CONTABIL"), primeiros(QStringLiteral("CONTABIL_NOME"))),
                   elemento::texto(QStringLiteral("RC_CPF_ASSE_INFORMATICA"), QStringLiteral("ASSESSOR_CPF")),
                   elemento::texto(QStringLiteral("RC_ASSE_INFORMATICA"), primeiros(QStringLiteral("ASSESSOR_NOME"))),
                   elemento::texto(QStringLiteral("RC_CNPJ_EMP_INFORMATICA"), QStringLiteral("INFORMATICA_CNPJ")),
                   elemento::texto(QStringLiteral("RC_EMP_INFORMATICA"), primeiros(QStringLiteral("INFORMATICA_NOME"))),
                   elemento::competencia(QStringLiteral("RC_COMPETENCIA"))};
    // Has to follow the assignment to d.elementos, which would discard elements added earlier.
    cadastro::comGoverno(d, perfil);
    // A manager's CPF that does not check is an error (the row is still stored).
    d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) {
        // Read from the finished record, not from the query, so the check sees the CPF that gestor
        // chose for this kind of entity.
        const QString cpf = r.text(QStringLiteral("RC_CPF_GESTOR"));
        if (!ValidaCpf(cpf))
            e.achado({OcorrenciaErro, QStringLiteral("999-Assinaturas"), QStringLiteral("Gestor"),
                      QStringLiteral("CEP do gestor"), QStringLiteral("CPF Inválido"), cpf, cpf, {}});
        return true;
    };
    // The file goes only with a run free of errors so far.
    d.retemArquivo = [](ExecucaoRegistroSim &e) { return e.contexto().QuantidadeErrosSim != 0; };
    d.destino = DestinoArquivoSim::Saida;
    return d;
}

DescricaoRegistroSim HistoricoResponsaveisRC999(const PerfilSim &perfil)
{
    // Built on the writer's own description, so a column changed there has to suit the rewrite
    // too.
    return ReescritaSim(DescricaoResponsaveisRC999(perfil));
}

void B999Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoResponsaveisRC999(PerfilSim::de(ctx)), ctx, db);
}

void RegistraEscritoresResponsaveis(RegistroEscritoresSim &registro)
{
    registro.registra(QStringLiteral("B999"), B999Click);
}
