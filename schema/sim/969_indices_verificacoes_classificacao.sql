-- The checks look a document's budget classification up in the budget lines
-- once per staged row (element, function, subfunction, programme, organ,
-- unit, action, source); the element and the unit narrow it to a line or two.
CREATE INDEX IX_SIM_EP2004_CLASSIFICACAO ON SIM_EP2004
    (EP_ELEMENTO, EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, EP_CODIGO_PROGRAMA);
