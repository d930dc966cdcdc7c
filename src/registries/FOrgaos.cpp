// Organs, the first level of the budget structure.
#include "ListagemCadastro.h"
#include "ModuloCadastros.h"
#include "TCadastroBase.h"

#include "platform/MainWindow.h"
#include "platform/Database.h"

#include <QDate>

namespace registries {

// The type edit's lookup and the save-time check ExisteNaConsulta share this query, so a code that
// shows a name in the window is also one the check accepts. The type's code goes in as PARAM1.
const QString SqlTipoUnidadeAdm = QStringLiteral("SELECT TUDNOME FROM UNIDADEADMINISTRATIVA WHERE TUDCODIGO = :PARAM1");
const QString MensagemDependencia = QString::fromUtf8("Existe dependêcia para este registro. Exclusão Negada!");

// The caller passes the name of the column in its own table that holds the type code, so the same
// lookup can serve a registry whose column is called something else.
ConsultaCadastro ConsultaTipoUnidadeAdm(const QString &coluna)
{
    return NovaConsulta(coluna, QStringLiteral("TipoUnidadeAdm"), SqlTipoUnidadeAdm,
                        QStringLiteral("TTpUnidadesAdministrativa"), 2, true);
}

// Built once, on the first call, by the lambda that initialises the static; later calls return a
// reference to the same object. Because nothing is built before that call, constants defined in
// other source files, such as the phone mask, are ready by then. The object is shared by the
// windows made from it, so it must hold nothing that belongs to a single window.
const DescricaoCadastro &DescricaoOrgaos()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("TOrgaos");
        d.titulo = QString::fromUtf8("Órgãos Municipais");
        d.tabela = QStringLiteral("ORGAO");
        d.sqlBase = QStringLiteral("SELECT * FROM ORGAO");
        d.chave = QStringLiteral("ORGCODIGO");
        d.grupoDireitos = QString::fromUtf8("Órgãos Muncipais");
        d.camposBusca = {{QString::fromUtf8("Órgão"), QStringLiteral("ORGNOME")},
                         {QString::fromUtf8("Código"), QStringLiteral("ORGCODIGO")},
                         {QStringLiteral("CNPJ"), QStringLiteral("ORGCNPJ")}};
        // The third member of a grid entry is a function that turns the value into text; left
        // empty here, since these columns need no translation.
        d.grade = {{QStringLiteral("ORGCODIGO"), QString::fromUtf8("Código"), {}},
                   {QStringLiteral("ORGNOME"), QString::fromUtf8("Órgão Municipal"), {}},
                   {QStringLiteral("ORGABREV"), QStringLiteral("Sigla"), {}}};
        CampoEdicao codigo{QStringLiteral("ORGCODIGO"), QString::fromUtf8("Código:"), CampoEdicao::Texto};
        codigo.chaveDigitada = true;
        codigo.soDigitos = true;
        // The width 2 appears again in the CompletaZeros check. Both must change together, or the
        // edit and the check would disagree on the stored form of a code.
        codigo.zeros = 2;
        CampoEdicao cnpj{QStringLiteral("ORGCNPJ"), QStringLiteral("C.N.P.J:"), CampoEdicao::Texto};
        // As a Qt input mask, 9 asks for a digit, the points, slash and hyphen are fixed, and the
        // character after the semicolon marks a blank place: 14 digits in all.
        cnpj.mascara = QStringLiteral("99.999.999/9999-99;_");
        cnpj.cnpj = true;
        CampoEdicao cep{QStringLiteral("ORGCEP"), QStringLiteral("C.E.P."), CampoEdicao::Texto};
        // In a Qt mask 9 demands a digit while 0 lets one be missing, so the five digits before
        // the hyphen are required and the three after it are not.
        cep.mascara = QStringLiteral("99999-000;_");
        CampoEdicao fone{QStringLiteral("ORGFONE"), QStringLiteral("Fone:"), CampoEdicao::Texto};
        fone.mascara = MascaraFoneEntidade;
        CampoEdicao fax{QStringLiteral("ORGFAX"), QStringLiteral("Fax:"), CampoEdicao::Texto};
        fax.mascara = MascaraFoneEntidade;
        CampoEdicao email{QStringLiteral("ORGEMAIL"), QStringLiteral("e-mail:"), CampoEdicao::Texto};
        email.minusculas = true;
        CampoEdicao objetivo{QStringLiteral("ORGOBJETO"), QStringLiteral("Objetivo"), CampoEdicao::Memo};
        objetivo.enterFocaSalvar = true;
        // Edits that need more than a column, a label and a kind are prepared as variables above;
        // the plain ones are written in place.
        d.edicao = {codigo,
                    {QStringLiteral("ORGNOME"), QString::fromUtf8("Órgão Municipal:"), CampoEdicao::Texto},
                    {QStringLiteral("ORGABREV"), QString::fromUtf8("Abreviação:"), CampoEdicao::Texto},
                    {QStringLiteral("ORGTIPOUNIDADEADM"), QStringLiteral("Tipo de Unidade Administrativa"), CampoEdicao::Texto},
                    cnpj,
                    {QStringLiteral("ORGENDERECO"), QString::fromUtf8("Endereço:"), CampoEdicao::Texto},
                    cep,
                    fone,
                    fax,
                    email,
                    objetivo};
        d.consultas = {ConsultaTipoUnidadeAdm(QStringLiteral("ORGTIPOUNIDADEADM"))};
        // Each column required here also has an entry in the checks below that carries its own
        // message; phone, fax, e-mail and purpose are in neither list.
        d.obrigatorios = {{QStringLiteral("ORGCODIGO"), {}},   {QStringLiteral("ORGNOME"), {}},
                          {QStringLiteral("ORGABREV"), {}},    {QStringLiteral("ORGTIPOUNIDADEADM"), {}},
                          {QStringLiteral("ORGCNPJ"), {}},     {QStringLiteral("ORGENDERECO"), {}},
                          {QStringLiteral("ORGCEP"), {}}};
        // A new record starts at the code, since the user types it; an existing one starts at the
        // name, because its code is already set.
        d.focoInsercao = QStringLiteral("ORGCODIGO");
        d.focoEdicao = QStringLiteral("ORGNOME");
        d.perguntaSalvar = true;
        d.perguntaExcluir = QStringLiteral("Excluir Registro?");
        // The code is zero-filled before the duplicate check, so that "7"
        // saved without leaving its edit meets a stored "07".
        d.checagens = {
            CompletaZeros(QStringLiteral("ORGCODIGO"), 2),
            CodigoUnico(QStringLiteral("ORGCODIGO"), QStringLiteral("SELECT ORGCODIGO FROM ORGAO WHERE ORGCODIGO = :PARAM1"),
                        QString::fromUtf8("Código já existente"), true),
            ExigePreenchido(QStringLiteral("ORGCODIGO"), QString::fromUtf8("Preencha o campo Código do Órgão")),
            ExigePreenchido(QStringLiteral("ORGNOME"), QString::fromUtf8("Preencha o campo Órgao Municipal")),
            ExigePreenchido(QStringLiteral("ORGABREV"), QString::fromUtf8("Preencha o campo Abreviação")),
            ExigePreenchido(QStringLiteral("ORGCNPJ"), QStringLiteral("Preencha o campo C.N.P.J.")),
            ExigePreenchido(QStringLiteral("ORGENDERECO"), QString::fromUtf8("Preencha o campo Endereço")),
            ExigePreenchido(QStringLiteral("ORGCEP"), QStringLiteral("Preencha o campo C.E.P.")),
            ExisteNaConsulta(QStringLiteral("ORGTIPOUNIDADEADM"), SqlTipoUnidadeAdm,
                             QStringLiteral("Preencha o campo Tipo de Unidade Administrativa"))};
        d.regraChave = RegraChave::Digitada;
        d.escolheAposSalvar = false;
        d.dependencias = {{QStringLiteral("SELECT UNDCODORGAO FROM UNODADEORCAMENTARIA WHERE UNDCODORGAO = :PARAM1"),
                           MensagemDependencia, {}, QStringLiteral("btnincluir")}};
        // The connection and the date are taken when the listing is asked for. The description
        // lives as long as the program, so a date stored in it would go stale after midnight.
        d.imprime = [](ContextoCadastro &ctx) { ListagemOrgaos(ctx.db, QDate::currentDate()).close(); };
        return d;
    }();
    return d;
}

// Prints code and name, one line per organ. The numbers 2 and 6 are the positions of the headings
// and are repeated in the row function; moving a column means changing both places.
platform::MatrixReport ListagemOrgaos(platform::Database &db, const QDate &data)
{
    const ListagemMatricial listagem{QString::fromUtf8("RELATÓRIO DE ORGÃOS"),
                                     {{2, QString::fromUtf8("CÓD.")}, {6, QString::fromUtf8("DESCRIÇÃO")}}};
    // With codes zero-filled to two digits, sorting as text gives the numeric order: "07" comes
    // before "10", whereas a bare "7" would come after it.
    platform::Query q = db.query(QStringLiteral("SELECT * FROM ORGAO ORDER BY ORGCODIGO"));
    // The query has to be run before it is handed on, since the listing is filled from its rows.
    q.exec();
    return MontaListagemMatricial(listagem, q,
                                  [](const platform::Query &r) -> LinhaMatricial {
                                      return {{2, r.text(QStringLiteral("ORGCODIGO"))},
                                              {6, r.text(QStringLiteral("ORGNOME"))}};
                                  },
                                  data);
}

// Connection and entity name are read from the main window at the time of the call. The new window
// is handed back as a bare pointer, with no owner set here.
TCadastroBase *CriaOrgaos(platform::MainWindow &principal)
{
    return new TCadastroBase(principal.SQLConnection1, DescricaoOrgaos(), principal.NomeEntidade);
}

}
