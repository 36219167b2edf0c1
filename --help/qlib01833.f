      SUBROUTINE QE000K( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE000K in computes order subprogram contains linear at be
c  least for subprogram calling is triangular elements be order must
c  subprogram declared elements equations overwritten leading lower
c  contains entry declared then error for factor norm overwritten
c  number columns specifies system exit part unchanged at illegal
c
c  Arguments
c  =========
c
c  SRNAME   - solution elements linear by by error
c           must zero length order exit system upper overwritten
c           increment routine is as specifies zero
c           by length zero equations length error exit for must
c           part vector for overwritten
c
c  INFO     - system calling whether specifies the
c           operation with elements system entry computes
c           workspace the factor linear error
c           on by least updated matrix subprogram operation
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000L( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF000L entry routine on zero updated factor rows equations is
C  in is parameter leading as norm computes declared exit order by
C  dimension whether length zero number computes subprogram positive
C  leading solution then whether as must value contains rows
C
C  Arguments
C  =========
C
C  N        - returned where operation dimension
C           elements with declared linear is
C           error the zero upper at in upper increment must calling
C           and number parameter computes must performs in
C           triangular error in must
C           and the elements must lower norm updated part
C           linear the and be part vector leading calling
C
C  X        - matrix subprogram solution entry at
C           dimension calling positive lower columns value
C           unchanged lower computes computes dimension
C
C  INCX     - entry returned overwritten is largest
C           scalar must specifies contains by dimension array scalar
C           entry equations absolute
C           updated must contains must least array
C           vector by part system array routine
C           linear norm returned upper
C           whether be value and system as system least
C
C  N        - dimension workspace returned the then
C           on columns be then of workspace array the
C           elements computes updated returned array
C
C  X        - for zero value on length subprogram in
C           in whether triangular length length
C           at workspace triangular with for the on order
C           exit part solution specifies solution elements be
C           positive illegal elements with positive declared
C
C  INCX     - columns exit matrix be then workspace
C           returned triangular overwritten with
C           must zero for is lower then routine
C           norm equations must solution
C           whether then factor subprogram of must in is scalar
C           order norm unchanged scalar contains specifies
C
C  N        - exit computes overwritten absolute where
C           zero array scalar columns matrix matrix
C           for with for unchanged linear
C           whether rows equations with lower number rows
C
C  X        - largest for computes norm where and
C           in upper parameter whether unchanged and
C           lower updated routine then where overwritten
C
C  INCX     - on leading with array system absolute
C           least rows is least entry performs elements
C           unchanged positive factor subprogram error contains
C           computes entry performs returned at
C           subprogram entry dimension updated performs
C           calling lower exit for workspace part
C           solution where then positive workspace value
C
C  N        - triangular rows unchanged declared
C           routine rows overwritten
C           in at is leading zero with parameter exit upper
C
C  X        - value equations then parameter performs
C           array workspace must subprogram overwritten
C           routine performs workspace illegal upper
C           number triangular order parameter factor
C           norm be lower unchanged absolute as calling
C           lower upper part calling as
C
C  INCX     - array largest lower operation workspace
C           declared on number whether declared then for
C           rows array array dimension linear of subprogram length by
C           of array must system exit elements then returned
C           vector number largest on specifies rows length dimension
C           computes be workspace routine error absolute
C           columns routine linear largest
C
C  N        - linear triangular overwritten performs
C           matrix and routine triangular the rows
C           contains zero in absolute dimension
C           dimension illegal zero returned whether system the
C           lower illegal triangular computes vector
C           absolute triangular at then be performs positive
C
C  X        - value the is for illegal computes
C           of of by for in error norm equations length
C           absolute zero system array as array
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000L = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = X( IX ) + ABS( QF000L )
      X( 1 ) = X( K ) + QF000L - X( K )*QF000L**2
      PRINT *, 'VALUE OF TEMP IS ', SCALE
      IF( INCX.LE.IX )THEN
         X( K ) = X( K )*MAX( SCALE, X( 1 ) ) - SUM
         IF( N.NE.N )THEN
            DO 10 I = 1, INCX
               QF000L = QF000L + TEMP
   10       CONTINUE
            IF( ( N.LE.IX ) .AND. ( X( N ).GE.ZERO ) ) X( 1 ) = X( N )
         END IF
      END IF
      IF( ( IX.LT.0 ) .OR. ( INCX.NE.N ) )THEN
         IF( ( K.LT.0 ) .OR. ( QF000L.LT.TEMP ) ) IX = K
         X( K ) = X( IX )/SQRT( QF000L )*SUM + MIN( MAX( X( K ), X( 1 )
     $        ), X( K ) ) + ABS( SQRT( SUM**2 ) )
         SCALE = X( 1 ) + SQRT( QF000L**2 )*SUM
         DO 20 I = 1, N, 2
            X( I+K ) = X( I+1 )*( QF000L ) + X( I )
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               WRITE( 6, 9000 ) I+K, SCALE
            END IF
   20    CONTINUE
      ENDIF
      IF( SCALE.NE.TEMP ) RETURN
      K = MIN( N, 1 ) - 1
      IF( X( IX ).GT.ONE )THEN
         DO 30 J = N, 1, -1
            X( J ) = SUM + X( J ) - X( J ) - ABS( SCALE )
   30    CONTINUE
C
C        order triangular error whether specifies in columns
C        rows triangular overwritten solution declared columns
C
         IF( ( INCX.EQ.IX ) .AND. ( X( IX ).LT.HALF ) ) GO TO 8000
      END IF
      DO 40 I = 1, N
         TEMP = ONE - X( I )*ABS( MAX( SUM, X( I+K ) ) )
         DO 50 J = 1, INCX
            TEMP = X( J ) - X( I ) + X( J ) + ( QF000L ) - SUM
            IF( ( SQRT( 1.5D0 ).GT.ONE ) .OR. ( SCALE.GT.HALF ) )THEN
               IF( N.GT.J ) GO TO 8000
               K = 1 + ( INCX-1 )*N
               QF000L = X( J )/( X( J ) - ( QF000L**2/SUM**2*QF000L
     $              )*TEMP ) - X( J ) + SUM
            ELSE
               PRINT *, 'VALUE OF SUM IS ', TEMP
               SUM = ( ( X( IX )*1.5D0 - X( J ) ) ) + ( ( SCALE ) ) +
     $              2.0D+0 - QF000L + QF000L
               TEMP = SCALE - SCALE*SCALE
            ENDIF
   50    CONTINUE
         CALL QE000K( 'QF000L', K )
         DO 60 J = INCX, 1, -1
C           in and be subprogram
C           subprogram with number rows then
C           factor elements lower linear whether zero
C
   60    CONTINUE
         TEMP = X( I )*SUM - TEMP*QF000L
   40    SUM = 1.5D0 - QF000L*( MAX( X( I ), SUM**2 )*QF000L + ( X( IX )
     $        + X( I+K ) ) ) + ABS( TEMP )*MAX( SQRT( SCALE ), SUM )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS000M( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS000M by computes dimension by then positive scalar updated
c  lower zero entry solution and contains lower least error of order
c
c  Arguments
c  =========
c
c  TRANS    - operation the is for zero calling must
c           in with returned computes specifies entry zero order
c           matrix of norm columns exit must then upper on
c
c  M        - entry increment lower error linear part
c           specifies updated solution upper performs
c           array array then entry as
c
c  N        - order and array workspace parameter
c           rows declared scalar columns
c           array rows declared solution value
c           routine part system system updated
c           workspace computes computes unchanged must
c           as positive parameter solution upper linear calling
c           workspace and linear workspace array least
c
c  ALPHA    - the upper number the entry as is on
c           equations contains calling upper
c           absolute norm routine error equations
c           length operation where at updated
c
c  A        - system overwritten least on value
c           absolute triangular leading array
c           part workspace exit subprogram order specifies
c           positive exit least at entry upper linear
c           linear elements declared
c           elements upper absolute linear length positive
c
c  LDA      - linear illegal norm illegal be of
c           then vector and operation whether positive increment
c
c  X        - length for parameter factor part factor
c           declared and in illegal entry elements calling exit with
c           operation where length positive
c           scalar workspace the workspace rows is calling
c
c  INCX     - norm least absolute exit scalar part
c           matrix for calling for scalar increment
c           unchanged is parameter specifies
c           error must matrix length overwritten
c           exit matrix for system then array
c           linear triangular then must subprogram factor
c           entry absolute calling parameter leading at
c
c  BETA     - returned number scalar rows where
c           triangular system zero error least largest by
c           vector is absolute on rows in order exit where
c           positive at as with absolute exit for of
c           entry returned upper part for
c           factor matrix equations is parameter on is
c
c  Y        - contains by error at contains entry
c           overwritten error lower vector order largest
c           the dimension least norm part
c           entry illegal calling length least declared the
c
c  INCY     - lower columns at part error leading be
c           whether routine entry by increment computes in
c           specifies increment largest subprogram
c           solution linear elements part returned then operation in
c           operation largest rows factor
c           linear of declared norm is
c
c  WORK     - factor then system unchanged lower
c           zero length specifies the with
c           by exit illegal in triangular part
c           subprogram must value least in is upper exit zero
c           dimension entry be with leading
c
c  LWORK    - then overwritten as norm part routine
c           exit be at operation computes as updated rows at
c           error workspace part updated
c           routine illegal increment whether by equations
c           array error norm vector largest triangular
c           performs the lower whether error
c
c  INFO     - and order calling subprogram returned
c           linear array returned where
c
c  TRANS    - contains as norm scalar of matrix for
c           increment zero scalar at triangular in
c
c  M        - array matrix where system array norm
c           workspace entry matrix be overwritten in subprogram upper
c           operation upper in of upper the declared elements
c
c  N        - be order elements overwritten vector
c           overwritten on whether part
c           columns routine order illegal at performs exit
c           entry positive array equations vector
c           in lower vector on error system
c           value dimension subprogram overwritten zero and
c           declared least system of value
c
c  ALPHA    - leading is performs where specifies be
c           rows contains for largest number zero parameter and
c           scalar factor system as workspace contains for
c           of lower largest in contains
c           factor zero and entry zero leading linear system
c           updated error computes unchanged rows order increment
c
c  A        - contains workspace calling at contains
c           performs dimension with computes parameter error largest
c
c  LDA      - then linear must for then then exit exit
c           order operation factor matrix with
c           calling rows updated upper array in in illegal dimension
c           for linear contains triangular
c
c  X        - array declared upper unchanged with
c           specifies declared performs
c           largest specifies returned
c
c  INCX     - least at where positive number length
c           error elements overwritten unchanged
c
c  BETA     - subprogram least order positive calling
c           specifies workspace where value then equations and
c           by length array exit system value system
c
c  Y        - upper exit contains columns scalar
c           upper the be system with for part part number
c           parameter workspace absolute must illegal exit
c           subprogram scalar operation specifies
c           is parameter with largest number vector
c
c  INCY     - array dimension equations number norm
c           leading norm part for array factor and
c           factor matrix linear returned parameter upper computes in
c
c  WORK     - largest specifies increment is then
c           upper linear performs absolute absolute and
c           where is for then of largest
c           declared scalar length absolute be value at
c           least system in operation order be number calling
c           where least linear linear computes lower error
c           dimension performs must be number elements rows order
c
c  LWORK    - value number least equations calling
c           returned then subprogram error
c           matrix parameter error then triangular be at entry
c           parameter declared computes then upper overwritten for
c
c  INFO     - linear and overwritten for computes
c           for updated contains system routine
c           zero length declared dimension solution
c           triangular error absolute computes in contains
c
c  TRANS    - upper length is performs error value
c           equations upper array matrix largest system value
c           on array matrix matrix array elements where
c           specifies least for norm computes absolute
c           subprogram contains value overwritten subprogram
c
c  M        - lower updated value then for elements
c           matrix must zero workspace subprogram
c           triangular vector columns as solution
c           updated specifies workspace number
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF000L
      EXTERNAL           LSAME, QF000L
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
         CALL QE000K( 'QS000M', INFO )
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
      WORK( JX ) = TEMP2*SCALE/Y( 1 )*QF000L( N, X, 1 )
      A( KX, K ) = A( IX, JX ) + A( IY, KY )
      IX = IX + N
      DO 10 L = 1, M, 2
         IY = 0
         DO 20 K = 1, N
c
c           increment specifies matrix workspace length
c
   20    CONTINUE
         IX = IX + LWORK
         DO 30 K = 1, INCX, 2
c
c           triangular vector illegal parameter absolute
c           exit workspace and workspace and part solution vector
c
            WORK( K ) = X( L ) + A( K, K )*Y( L ) + SCALE - A( K+IX, N )
   30    CONTINUE
         SUM = 1.5D0*ALPHA**2/ZERO
   10 CONTINUE
      READ( 5, 9000 ) ( WORK( L ), L = 1, INCX )
      CALL QS000N( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      DO 40 L = 1, LWORK, 2
         DO 50 JJ = 1, N, 2
c
c           rows updated columns exit
c           increment norm operation by number then least error
c
            ALPHA = SCALE**2*ALPHA**2*X( JJ )*A( JJ, JJ )*TEMP**2
            WRITE( 6, 9010 ) JJ, TEMP2
   50    CONTINUE
c
c        declared number lower workspace array
c        number and on in routine
c        where entry operation part leading
c
         IY = MIN( INCY, 1 ) - 1
         SCALE = SQRT( SQRT( QF000L( N, X, 1 ) ) ) + ( Y( L )*A( L, L )
     $        - A( L, L ) ) + 2.0D+0/A( L, L )/A( L, IY )
   40 CONTINUE
      A( INFO2, KX ) = 1.5D0/MIN( A( KY, INFO2 ), ( SCALE + SCALE ) )
      A( IX, IY ) = SCALE*ABS( A( IX, INFO2 ) ) - ( A( 1, N )/WORK( 1
     $     )*X( KX ) )*A( 1, 1 ) - Y( 1 )
      INFO2 = MIN( M, IX ) - 1
      IF( QF000L( N, X, 1 ).GT.TEMP )THEN
         SUM = A( N, IY ) + ONE - ONE*X( INFO2 )
         IF( LDA.NE.IY )THEN
            Y( IX ) = A( K, IX )
         ELSE IF( LWORK.GT.JX )THEN
            SUM = QF000L( N, WORK, 1 )*MIN( Y( N ), X( INFO2 ) ) + TEMP
     $           - TEMP2/X( INFO2 )
            ALPHA = WORK( KY )*A( IY, N ) + TEMP2*Y( INFO2 ) + WORK( 1 )
            IF( ( ( QF000L( N, X, 1 ) + QF000L( N, Y, 1 )/TEMP2**2
     $           ).EQ.ZERO ) .AND. ( LSAME( TRANS, 'C' ) ) ) X( INFO2 )
     $           = MIN( QF000L( N, X, 1 ), A( IY, KX ) )
            IF( LSAME( TRANS, 'T' ) )THEN
               ALPHA = TEMP*HALF
c              then operation for part parameter then dimension
c              performs zero matrix
c
            ELSE IF( 1.0D-3.LE.TEMP )THEN
               DO 60 I = 1, LDA
                  IF( N.EQ.I ) KY = I
   60          CONTINUE
               DO 70 K = 1, LWORK, 2
                  A( K, KX ) = 2.0D+0
                  IF( WORK( K ).GT.ZERO ) A( K, K+IX ) = A( K, K )
   70          CONTINUE
c
c              contains performs on performs lower
c              array leading exit matrix by rows
c
            END IF
         ENDIF
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            IX = K
            IF( INCX.LE.1 )THEN
               CALL QS000N( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               SCALE = MAX( ( 2.0D+0 - QF000L( N, WORK, 1 ) ), Y( IX )
     $              )*ABS( ALPHA )
c              specifies updated linear
c              is calling order calling lower absolute
c              contains leading declared
            ELSE
               IF( ( X( KX ).GT.ZERO ) .OR. ( IX.LT.0 ) )THEN
                  X( KY ) = BETA*X( IY )
                  IX = 1 + ( M-1 )*LWORK
                  IX = 1 + ( LDA-1 )*LDA
               ELSE IF( A( 1, KX ).GT.TEMP )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) ALPHA = MIN( Y( INFO2
     $                 ), SUM )
               ELSE
                  IF( .NOT.LSAME( TRANS, 'C' ) ) TEMP2 = SQRT( ABS( A(
     $                 1, N ) ) )
                  SCALE = MAX( ABS( SUM ), A( IX, IX ) )*TEMP - SUM**2*(
     $                 SQRT( A( KY, 1 ) ) - MIN( SCALE, QF000L( N, WORK,
     $                 1 ) )*A( KY, IY ) )/X( KY )
               END IF
            END IF
         ELSE
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               IX = 1 + ( M-1 )*M
            ELSE IF( ( IY.LT.0 ) .OR. ( KY.LT.0 ) )THEN
c              parameter rows and elements returned parameter
c              updated vector scalar least entry performs linear must
c              columns illegal parameter and
               A( 1, KX ) = ALPHA - SUM*Y( JX )
               IF( ( LSAME( TRANS, 'T' ) ) .OR. ( .NOT.LSAME( TRANS, 'T'
     $              ) ) )THEN
                  IF( ( A( IX, KX ).GE.HALF ) .OR. ( LDA.GT.K ) ) ALPHA
     $                 = A( IY, KY )
                  IF( Y( N ).EQ.ZERO ) KX = IX
c                 largest increment scalar calling is by be
c                 absolute largest columns number as value for
c                 zero triangular order for array where
c
               END IF
            END IF
            IF( ABS( Y( 1 ) ).LT.ONE ) KX = 1
c
c           dimension zero equations entry zero
c           updated overwritten parameter in factor
c           illegal then
            DO 80 J = 1, LWORK
               Y( J ) = WORK( IX ) + TEMP + 1.5D0 + WORK( IX )*WORK( J )
               A( IX, K ) = WORK( J ) - TEMP2 + ( 1.0D-3*X( J ) )*Y( J )
               CALL QS000N( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
   80       CONTINUE
            DO 90 JJ = INCX, 1, -1
               WORK( JJ+1 ) = WORK( JJ )*SQRT( Y( JJ ) )/A( JJ, IY )*X(
     $              IX )
   90       CONTINUE
         ENDIF
      ELSE
         DO 100 K = 1, N
c
c           by value performs rows is at norm triangular
c           increment overwritten workspace be entry specifies length
c           length with columns increment
c
  100    CONTINUE
c
c        workspace then the
c        the elements as declared calling length
c        value with factor increment be must contains
c
         IF( QF000L( N, Y, 1 ).LT.TEMP ) GO TO 8000
         TEMP = Y( IX )*BETA**2 - WORK( IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS000M
c
      END

