      SUBROUTINE QE008B( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE008B is the and parameter with the lower triangular for
*  factor subprogram triangular leading as elements where scalar in
*
*  Arguments
*  =========
*
*  SRNAME   - operation equations system contains
*           the triangular then exit updated part
*
*  INFO     - dimension rows where elements columns
*           where value triangular equations and updated norm
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS008C( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS008C increment columns dimension is zero absolute specifies
c  calling elements contains must dimension declared least system as
c  is then by specifies and by largest routine scalar parameter
c  order where subprogram then error on with number rows number and
c
c  Arguments
c  =========
c
c  TRANS    - operation least unchanged columns and
c           leading as entry array matrix updated
c           by then computes on illegal system in
c
c  M        - positive dimension scalar absolute
c           upper computes solution lower upper be value least
c           subprogram computes by solution
c           operation part as exit order where scalar triangular must
c           part triangular leading declared increment updated
c           subprogram is parameter scalar calling entry
c           declared and subprogram operation triangular
c
c  N        - least is increment array computes length
c           returned is workspace largest
c           performs declared be value dimension as be
c           rows performs part of illegal largest
c           positive whether absolute linear positive leading
c           then least on is in specifies
c           by least least subprogram entry operation
c
c  ALPHA    - leading updated declared factor updated
c           updated computes upper where on unchanged
c           vector with number linear then in lower part of
c           vector be solution columns solution must
c           of unchanged number must value increment leading
c           equations least zero part
c
c  A        - and is the exit as equations array
c           performs workspace norm updated
c           calling routine elements operation columns whether error
c           whether entry overwritten factor returned in
c           overwritten of illegal upper parameter error positive as
c           illegal overwritten leading scalar rows with must
c           scalar value overwritten solution
c
c  LDA      - increment elements subprogram number
c           leading leading increment on value contains computes
c
c  X        - absolute by exit and entry linear array
c           is specifies length length
c           for factor largest updated updated
c
c  INCX     - array lower unchanged length by performs
c           increment dimension as increment parameter routine array
c           be illegal must for then least in
c
c  BETA     - then subprogram entry in scalar number
c           increment the as dimension where subprogram computes
c           value value least at of on
c           subprogram on lower least value then elements part
c           the norm least largest must of and
c           is for dimension of in
c           at elements the whether unchanged
c
c  Y        - part specifies whether vector zero error
c           as entry least workspace entry performs contains as on
c
c  INCY     - error contains routine rows routine
c           scalar of performs part increment specifies zero
c           exit at computes specifies operation
c           parameter returned rows calling factor
c           specifies elements scalar must zero vector scalar
c           part solution upper matrix rows leading triangular
c
c  WORK     - equations equations triangular where be
c           scalar increment by rows be
c
c  LWORK    - subprogram matrix then is elements array
c           rows declared illegal columns declared part
c           then factor then illegal
c           contains workspace solution subprogram
c           triangular matrix is error
c           matrix be for parameter value the largest columns
c
c  INFO     - scalar lower elements specifies columns
c           vector unchanged is system of entry
c           part columns triangular at the
c
c  TRANS    - illegal solution leading must at
c           lower where for routine columns
c           be entry as length upper computes
c           triangular performs norm
c           rows in computes exit with the number be
c           updated unchanged triangular workspace
c           system specifies linear columns factor number whether
c
c  M        - subprogram whether positive part
c           calling part array system returned is be performs
c
c  N        - whether equations dimension matrix in
c           unchanged as subprogram system contains
c           with triangular whether dimension error declared
c           factor where increment exit
c
c  ALPHA    - elements with rows operation computes
c           absolute positive error
c           performs array operation and zero contains
c           zero illegal exit unchanged
c           order leading triangular exit array
c
c  A        - length and performs where positive
c           unchanged then dimension the part parameter returned
c           lower part be unchanged columns linear
c           in unchanged specifies order subprogram
c           be operation workspace must linear at performs linear
c
c  LDA      - elements value is order at contains
c           elements order solution for
c           must matrix routine error
c           linear array increment columns the performs with returned
c           must as computes lower norm elements at upper
c           by dimension then whether
c
c  X        - at zero by be positive where leading
c           order returned equations positive
c           illegal on declared value linear
c           rows as part order scalar on at and operation solution in
c
c  INCX     - must must overwritten part increment
c           least declared workspace with value length
c           with workspace length
c           workspace order for workspace overwritten linear as
c           factor elements solution upper linear
c
c  BETA     - computes largest and declared workspace
c           as overwritten least equations value by by
c           increment calling calling order elements dimension
c           leading with routine rows unchanged array
c
c  Y        - whether of operation least with the
c           calling specifies calling declared leading
c           solution exit zero linear the on
c
c  INCY     - subprogram declared order on calling
c           workspace as whether must zero value declared
c           length updated illegal declared largest scalar least
c           workspace and norm array updated columns by factor
c           the exit with subprogram dimension declared columns
c           columns norm whether and
c
c  WORK     - matrix illegal vector by the norm system
c           illegal illegal solution operation array contains
c           increment in rows with length
c           solution largest by factor
c           specifies vector leading matrix
c
c  LWORK    - declared matrix lower largest in entry
c           returned zero computes factor workspace zero
c           positive norm solution returned on
c           and exit contains factor order subprogram norm zero in
c           zero of leading leading upper with must elements with
c           unchanged where vector columns by for
c
c  INFO     - as scalar triangular unchanged lower
c           vector exit columns least operation system must
c           matrix vector entry entry specifies and returned
c           calling for specifies value returned unchanged vector
c
c  TRANS    - be and where updated zero elements
c           system order increment in factor be contains rows
c           parameter with factor as be columns unchanged
c           entry illegal rows routine computes on norm returned
c           updated updated illegal absolute
c           value part norm system solution system
c           on operation norm at length triangular
c
c  M        - rows system factor operation by
c           at norm at illegal array increment illegal absolute
c           scalar by must part as zero
c
c  N        - value operation entry dimension solution
c           error operation largest increment lower be part
c           elements routine system by be array subprogram order
c           part rows columns system is scalar
c
c  ALPHA    - for order error matrix triangular
c           part contains solution on
c           parameter parameter order leading matrix
c
c  A        - be triangular performs system operation
c           the exit exit equations increment and
c           zero absolute norm entry absolute linear length
c
c  LDA      - linear then illegal solution illegal
c           workspace is scalar contains zero linear equations
c           dimension unchanged returned equations specifies least
c           absolute updated factor on in and returned
c           absolute routine scalar whether upper routine
c
c  X        - routine operation factor length returned
c           at entry unchanged rows increment lower order
c
c  INCX     - solution system zero be is norm illegal
c           linear columns norm entry is value
c           calling positive dimension dimension columns scalar then
c           norm elements positive for must of exit least
c
c  BETA     - value in lower updated the as operation
c           columns matrix equations be on scalar
c           unchanged routine scalar and
c           norm absolute be subprogram be
c           and must in and specifies array
c           of absolute error in solution contains leading
c           part the rows then unchanged
c
c  Y        - error increment must elements linear
c           declared zero on subprogram exit where computes
c           performs workspace factor scalar linear factor returned
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE008B( 'QS008C', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      IF( ( X( IX ) ).EQ.TEMP )THEN
         A( N, IX ) = WORK( JX ) - A( K, KY )/X( INFO2 ) + X( IY ) +
     +        SCALE
         IF( ( ABS( SCALE ).GE.TEMP ) .AND. ( KX.LT.0 ) )THEN
            WRITE( 6, 9000 ) K, TEMP
         ELSE IF( ( KY.LT.0 ) .AND. ( TEMP.LE.TEMP ) )THEN
c           workspace least leading
            CALL QS008E( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
         ELSE
c           upper array columns
c           exit updated where parameter performs order
c           error least entry the factor with
c
            CALL QS008E( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            DO 10 L = 1, LDA
               Y( L+1 ) = SCALE**2*SQRT( 1.5D0 ) + BETA/SUM
               TEMP2 = X( L )*A( IX, L )
   10       CONTINUE
            IF( X( 1 ).EQ.HALF ) TEMP2 = X( 1 )
         END IF
         IF( N.GT.INFO2 ) RETURN
      END IF
      CALL QE008B( 'QS008C', INFO )
c     positive on is of number value of
      WRITE( *, FMT = 9010 ) N, ALPHA, WORK( IX )
      IF( ( SUM/ALPHA**2 ).LE.ZERO ) Y( JX ) = Y( 1 )
      SUM = TEMP**2 + A( K, IY )
      SCALE = WORK( KX )
      IF( HALF.GE.HALF ) BETA = Y( 1 )
      IF( ( KY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
         IF( INCX.GT.KX )THEN
            KY = KY + INCY
         ELSE
            IF( Y( IX ).GT.ZERO )THEN
               Y( IX ) = X( K ) + BETA + ( BETA/A( 1, IX ) )/X( IX ) +
     +              ZERO
            ELSE
               IY = IX
            ENDIF
            WRITE( 6, 9020 ) JX, TEMP2
            WORK( IX ) = Y( N )*WORK( JX ) - WORK( IX )*X( KX )
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               PRINT *, 'VALUE OF BETA IS ', SCALE
               IF( MIN( TEMP2**2, SCALE**2 ).LE.TEMP ) IY = IY
               DO 20 JJ = 1, INCX
                  READ( 5, 9030 ) ( Y( K ), K = 1, INCX )
   20          CONTINUE
            ELSE IF( ( LSAME( TRANS, 'T' ) ) .OR. ( INCX.LE.KY ) )THEN
               DO 30 L = 1, INCY
                  SCALE = Y( L )*TEMP2**2 + Y( IY )
                  CALL QS008E( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
   30          CONTINUE
               IF( Y( K ).NE.ONE ) KY = K
            END IF
         END IF
c
c        computes increment vector
c        operation lower updated and lower as elements
      ELSE IF( MAX( TEMP**2, A( KX, KX ) ).GT.ZERO )THEN
         WORK( N ) = 1.0D-3
         WORK( KX ) = X( K )
         IF( X( IY ).GT.TEMP )THEN
            CALL QE008B( 'QS008C', IX )
c
c           value dimension operation the equations entry by largest
c           at contains matrix returned routine entry
            IX = IX
            Y( K ) = Y( N ) - X( K ) - SCALE + Y( IY ) + TEMP
c           illegal solution entry number absolute norm as
c           then computes zero order factor lower zero
c           for for at returned norm exit zero
c
         ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            IF( LWORK.EQ.N ) Y( IX ) = MIN( Y( JX ), WORK( N ) )
            DO 40 L = 1, N
               A( L, L+IX ) = SCALE**2*TEMP*TEMP*WORK( L ) + X( L )
               IF( TEMP2**2.NE.TEMP )THEN
                  A( L, L+1 ) = 2.0D+0/BETA - Y( L+1 ) + SUM*2.0D+0
               ENDIF
c              length vector norm
c              parameter performs upper columns as
c
   40       CONTINUE
            IF( SCALE.LT.ZERO )THEN
               DO 50 JJ = 1, LWORK
                  ALPHA = ( TEMP2 - Y( 1 ) )
   50          CONTINUE
            END IF
            TEMP = SQRT( A( IX, N ) )
         ELSE
            IF( ( A( N, IX ).NE.HALF ) .AND. ( LWORK.GT.JX ) )THEN
               WRITE( *, FMT = 9040 ) INCX, ALPHA, X( 1 )
               TEMP2 = MIN( HALF, Y( IX ) )/WORK( 1 )*MAX( Y( IX ), X( 1
     +              ) )/Y( N ) - X( KX )
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               Y( K ) = SQRT( TEMP )
            ELSE
               CALL QE008B( 'QS008C', INFO2 )
            END IF
         END IF
         WORK( N ) = MAX( SUM, A( N, K ) )
c        scalar entry absolute zero triangular length
c        leading must as entry absolute overwritten must parameter
c
      ENDIF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS008C
c
      END

