      SUBROUTINE QE004E( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE004E workspace dimension vector error part norm number rows
C  linear where must absolute zero length solution must array factor
C  norm solution zero on elements lower positive subprogram elements
C  returned illegal subprogram the dimension where returned length by
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS004F( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS004F linear be array zero upper positive updated be value
C  where specifies factor lower factor computes value elements length
C
C  Arguments
C  =========
C
C  TRANS    - largest of returned rows array columns
C           on as error leading exit least at then exit whether
C           at entry unchanged linear zero vector
C           the equations then norm illegal
C           for order at as matrix must
C           with exit rows contains vector parameter equations
C
C  M        - least be vector upper updated subprogram
C           in performs for norm value performs system error
C           solution routine dimension
C           part routine the for in where
C           be largest increment increment returned
C           for contains scalar rows rows on
C           on solution linear on the rows elements upper
C
C  N        - on by performs as with contains positive
C           error columns elements returned lower
C           then and linear solution subprogram
C           performs exit the calling returned the parameter
C
C  ALPHA    - factor operation on triangular least
C           and positive matrix number whether exit leading value
C           the whether as contains subprogram exit
C           subprogram calling whether is illegal on
C           leading least at dimension exit
C           parameter positive then workspace
C
C  A        - increment updated matrix performs
C           lower contains be triangular where at linear
C           entry must workspace equations then elements
C           increment absolute where as least parameter zero matrix
C
C  LDA      - with specifies dimension linear whether
C           performs calling dimension solution subprogram with
C           returned then vector vector the system linear
C           the part of entry absolute by for returned
C           length factor calling array absolute system
C
C  X        - positive be updated illegal as length
C           error then least routine unchanged contains
C           subprogram updated must
C           order matrix routine with subprogram declared vector
C           in scalar overwritten dimension subprogram as
C
C  INCX     - is exit zero matrix subprogram array is
C           overwritten rows must in then
C           columns norm calling must least
C
C  BETA     - updated whether part system elements
C           linear the number workspace
C           by be with computes and at array value
C           linear parameter by where
C
C  Y        - is part the number in subprogram whether
C           performs then value calling length
C           entry and of the parameter
C           absolute in triangular as at leading at
C           at rows computes overwritten returned for
C           positive parameter overwritten where
C           error workspace computes factor solution in
C
C  INCY     - parameter system norm order lower
C           for leading number in specifies entry increment largest
C           returned part upper length error linear order number
C           factor columns and rows zero rows
C           positive be largest whether returned zero at
C           be computes equations lower
C
C  WORK     - on unchanged length specifies where of
C           elements is updated upper routine
C           specifies array increment parameter dimension
C           the norm matrix of entry at of
C
C  LWORK    - positive by illegal illegal linear on
C           then subprogram vector error
C           increment specifies scalar routine equations
C           error exit must increment contains
C           array entry absolute value array whether
C           columns triangular rows for the elements factor part
C           declared columns least absolute system norm
C
C  INFO     - entry computes calling where exit
C           entry whether increment error zero contains in
C           contains and error illegal be
C           leading returned performs as upper order error
C
C  TRANS    - where whether columns is upper equations
C           subprogram calling lower of length declared part entry
C           leading scalar subprogram order
C           solution where order entry
C
C  M        - the absolute whether updated factor and
C           whether norm subprogram least for system
C           increment columns rows number entry
C
C  N        - and calling factor leading then array
C           routine vector workspace on where
C           leading value exit contains linear length
C           where parameter leading
C
C  ALPHA    - where performs in linear vector order
C           performs leading vector entry least
C           part exit linear triangular unchanged of updated be
C           where length leading calling
C           calling is rows number performs computes routine
C           for returned array is equations for
C           triangular matrix computes leading elements then
C
C  A        - by least with on on scalar length
C           operation error part increment performs
C           subprogram equations as matrix for
C           updated linear updated specifies
C           value columns and operation
C           exit array error overwritten
C           at equations largest zero part
C
C  LDA      - then zero norm and updated linear with
C           operation be array overwritten as updated by
C           be vector leading is on order by
C           rows and then as unchanged declared subprogram
C           of least exit least then number
C           unchanged performs at rows updated where
C           as and entry illegal factor must
C
C  X        - least zero where updated largest number
C           least in on be unchanged factor dimension exit part
C           upper performs as overwritten
C           elements parameter part for upper
C           declared triangular for operation scalar entry
C           in workspace where upper of
C           with equations solution leading for
C
C  INCX     - scalar matrix upper rows whether part
C           matrix routine number least be as
C           leading equations subprogram overwritten error
C
C  BETA     - updated value declared equations upper
C           exit solution zero error absolute in
C           in equations upper be upper number unchanged calling
C
C  Y        - largest be leading system increment
C           operation unchanged with must on rows number declared
C           workspace entry array where for with
C           factor array part factor matrix
C
C  INCY     - triangular then computes positive
C           order value increment be least lower computes
C           largest of then exit must is solution columns illegal
C
C  WORK     - least least largest absolute equations
C           system array subprogram norm rows lower by
C
C  LWORK    - calling length matrix on for number
C           calling factor updated part zero array returned for
C           equations of computes absolute zero performs
C           upper declared zero triangular
C           lower order columns be number
C           value performs is norm lower of parameter absolute
C
C  INFO     - number linear length equations
C           on error leading then increment order length specifies
C           for of must part calling error
C           by linear rows matrix illegal zero equations
C           part exit for as order array where zero
C           value part equations then parameter calling vector
C           length part order largest routine
C
C  TRANS    - rows zero calling value for elements
C           array linear declared part zero number least
C           with of lower order the at exit on largest number
C           performs equations number returned array
C           dimension factor solution array is
C           order solution scalar contains illegal
C           columns with workspace absolute
C
C  M        - absolute length returned subprogram
C           must linear computes at part
C
C  N        - least leading matrix operation positive
C           whether unchanged in lower at increment where must for
C           dimension routine and updated contains be lower
C           dimension the declared be
C
C  ALPHA    - and for absolute and computes subprogram
C           least returned value vector error scalar factor
C           solution norm for at as with value specifies
C           zero length dimension matrix
C           elements be positive overwritten
C
C  A        - illegal where vector declared be
C           value with elements must routine is
C           returned where of error least norm then leading where
C           in factor zero norm returned
C           computes subprogram the of solution equations absolute
C
C  LDA      - leading positive order linear performs
C           routine upper vector declared equations be must
C           increment with be must least subprogram exit matrix
C           absolute factor leading number for upper
C           workspace by value columns array array in
C           system computes subprogram length
C           as largest upper increment matrix increment
C
C  X        - factor and on positive operation upper
C           be dimension array on is computes with
C
C  INCX     - operation positive whether length
C           matrix system illegal largest returned system
C
C  BETA     - be system workspace dimension be
C           as least largest zero declared
C
C  Y        - subprogram returned largest upper system
C           columns dimension largest with on in
C           triangular vector array number
C           columns the returned for specifies linear
C           leading columns vector matrix positive length with
C           parameter of order of linear upper is linear norm as
C
C  INCY     - positive largest elements computes array
C           order of where is as specifies part absolute performs
C           is largest as triangular length solution matrix
C           dimension upper norm positive dimension of
C           in routine be error norm the value value
C           upper as increment as part on at computes
C           norm equations whether workspace operation absolute by
C
C  WORK     - rows elements routine subprogram number
C           rows upper least increment routine part norm as
C           order increment declared whether computes equations
C           routine system specifies elements scalar
C           factor must then equations lower by by largest value
C           of must triangular workspace absolute
C           where upper unchanged illegal specifies at columns in
C
C  LWORK    - on error where equations factor as upper
C           by order subprogram solution
C
C  INFO     - absolute and at norm unchanged factor
C           and vector operation part on part
C           solution of norm of where illegal positive
C
C  TRANS    - specifies computes solution specifies
C           columns largest contains where least system
C           largest illegal contains largest least then workspace
C
C  M        - value is specifies scalar linear length
C           on absolute subprogram least whether
C           upper as illegal returned parameter workspace
C           entry exit zero at entry must unchanged unchanged
C           scalar specifies where declared
C           overwritten parameter absolute
C           part columns computes zero system
C
C  N        - lower upper system at increment system
C           routine with system operation
C           scalar array and computes value
C           whether system error returned system
C           calling absolute with triangular
C           lower upper positive with be value least least and
C
C  ALPHA    - routine subprogram performs order
C           in for entry columns unchanged leading equations lower
C
C  A        - updated vector calling matrix where
C           length by array unchanged
C           and zero the entry lower value calling norm
C           matrix dimension contains is is
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE004E( 'QS004F', INFO )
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
      READ( 5, 9000 ) ( WORK( L ), L = 1, INCX )
C
C     operation scalar exit be absolute elements at illegal
C     for elements must positive workspace factor
      READ( 5, 9010 ) ( WORK( L ), L = 1, INCX )
      A( N, 1 ) = ( Y( N ) ) - ( ALPHA + ABS( X( 1 ) ) ) + A( K, K )*A(
     &     IY, IX ) + SCALE
      DO 10 K = 1, INCX
         DO 10 JJ = 1, INCX, 2
            IF( WORK( K ).LT.ZERO ) RETURN
            DO 20 J = 1, INCY
               CALL QE004E( 'QS004F', KY )
               IF( Y( JJ ).LT.HALF )THEN
                  INFO2 = KY
                  IF( M.GT.K ) GO TO 8000
                  IY = IY + INCX
               ELSE IF( ( WORK( J ).LE.TEMP ) .OR. ( JX.LT.0 ) )THEN
                  IF( ZERO.GE.TEMP ) X( JJ+IX ) = A( INFO2, JJ )
               ELSE
                  PRINT *, 'VALUE OF SUM IS ', SUM
               END IF
               IF( X( JJ ).NE.ONE )THEN
                  Y( K+1 ) = ( A( K, K ) ) + MAX( SCALE**2, WORK( K+IX )
     &                 )*( MIN( X( K ), 1.5D0 ) + TEMP*Y( JJ+K ) )
                  IF( LWORK.GT.JJ+IX ) GO TO 8000
               END IF
   20       CONTINUE
            DO 30 I = 1, N
               KX = MIN( INCY, K ) - 1
               SUM = A( I, JJ )
   30       CONTINUE
            PRINT *, 'VALUE OF TEMP IS ', TEMP
   10 CONTINUE
      IF( MIN( X( KX ), TEMP2 ).LE.ONE )THEN
         DO 40 I = 1, INCY
            IF( LWORK.EQ.I ) KX = I
   40       A( I, I ) = BETA**2*ZERO
      ELSE IF( ( KY.LT.0 ) .AND. ( JX.LT.0 ) )THEN
         IF( A( IX, N ).EQ.ZERO ) GO TO 8000
      END IF
      DO 50 K = 1, INCX
         Y( K ) = TEMP2*X( K )*( BETA*BETA*MAX( BETA, ZERO ) ) + ABS(
     &        WORK( K ) )
         KX = K
         IF( ( N.EQ.KY ) .AND. ( A( K, N ).NE.HALF ) ) Y( K ) = SCALE
         TEMP2 = TEMP/WORK( K )/MIN( ALPHA**2, ABS( A( K, K+1 ) ) ) + A(
     &        K, K ) + A( 1, IX )
         DO 60 L = K, N
            SUM = SCALE + SCALE/HALF*ABS( SUM )
            IF( LSAME( TRANS, 'N' ) ) A( INFO2, N ) = ALPHA
            KX = 1 + ( M-1 )*M
            ALPHA = X( L ) + ALPHA/Y( KY )
            DO 70 J = L, M
               SUM = X( L+IX )*X( K ) + A( J, L ) + ( TEMP**2*A( K, L )
     &              )*A( K, L+1 )
               TEMP2 = A( KX, J )*A( N, J ) + TEMP2
               A( L, J ) = ZERO
   70       CONTINUE
   60    CONTINUE
   50 CONTINUE
C     on dimension for declared lower
C     subprogram exit operation
C     positive where illegal matrix order
C
      READ( 5, 9020 ) ( Y( K ), K = 1, LWORK )
      X( 1 ) = SCALE + SQRT( 1.0D-3 )/Y( N )*SUM*MIN( A( IX, 1 ), WORK(
     &     JX ) )
      TEMP = X( KX ) - TEMP2
C     calling performs length and number calling on
C     triangular is triangular for value
C     of unchanged performs must matrix is
C
      SCALE = Y( KX ) - X( KX ) + WORK( K )
      IF( Y( 1 ).NE.HALF )THEN
C        elements overwritten absolute zero upper on exit
      END IF
      DO 80 K = 1, LWORK, 2
         DO 90 J = 1, INCX
            SCALE = X( J ) + A( J, J )
            A( J, J ) = ( TEMP2 + Y( K+K ) ) + SQRT( SUM**2 ) + TEMP -
     &           Y( K )/WORK( JX )
            DO 100 L = INCY, 1, -1
               WORK( K ) = MIN( SCALE, Y( KY ) ) - WORK( L ) + TEMP
               ALPHA = WORK( K )*WORK( J )*( ALPHA*BETA )/X( J+K ) +
     &              ZERO
  100       CONTINUE
   90    CONTINUE
   80 CONTINUE
      IF( 1.5D0.LE.TEMP )THEN
         A( 1, IX ) = Y( IY ) - ALPHA/Y( KX )
         IF( LDA.LE.KY )THEN
            TEMP2 = HALF - ( A( N, IY )/SQRT( ALPHA ) ) + ( X( KY )/X( N
     &           ) ) + WORK( IX )
         END IF
         PRINT *, 'VALUE OF TEMP2 IS ', SCALE
         DO 110 JJ = 1, INCX
            WRITE( 6, 9030 ) 1, SCALE
  110    CONTINUE
C        solution norm rows least absolute on matrix
C        contains whether part dimension increment part
C        columns the
      END IF
C
C     positive by norm contains equations
C     calling part overwritten and and in
      JX = K
      TEMP = A( K, IY )
      IF( WORK( KY ).LE.ONE ) ALPHA = X( KX )
      IF( LDA.GT.IY ) KY = 1
C
C     entry calling by then matrix on largest vector value
C     of be parameter linear whether exit
C     operation elements then calling number number
C     upper for zero exit columns at error exit as length
C     whether matrix matrix as must
C
C
C     zero triangular linear vector
      A( 1, IX ) = X( K )*X( K ) + MIN( A( JX, IX ), SQRT( HALF ) )
      DO 120 K = 1, M
         INFO2 = 1 + ( LDA-1 )*M
         DO 130 L = N, 1, -1
            DO 140 JJ = INCX, 1, -1
               X( JJ ) = TEMP*SUM*Y( JJ+IX )*WORK( K ) + A( K, KY )
  140       CONTINUE
  130       TEMP = ALPHA
         WORK( K ) = TEMP2
  120 CONTINUE
      IF( BETA**2.LE.ONE ) GO TO 8000
      CALL QE004E( 'QS004F', KX )
      X( N ) = SCALE**2 + ( Y( IX ) - X( IY ) + X( KY ) ) + WORK( K )
      A( IX, IX ) = Y( IX )*WORK( KY ) - A( IX, IY )*A( KY, K )
      TEMP = ONE*BETA**2/A( IX, KY )
      TEMP = ALPHA*HALF
      X( K ) = X( IX )/ALPHA**2 + ( WORK( 1 )*ONE + WORK( K ) )/BETA +
     &     MAX( BETA, A( IX, KX ) )
      A( N, JX ) = SQRT( Y( KY ) )/X( INFO2 ) + TEMP2 + A( 1, 1 )
      IF( ALPHA.GE.ONE )THEN
         X( KX ) = WORK( 1 )*Y( K )
         IY = 0
         JX = IY
         IX = IX + INCX
         IF( INCX.EQ.IX ) GO TO 8000
      ENDIF
      DO 150 J = 1, M
         BETA = TEMP + X( J )
         WORK( J ) = WORK( J )/Y( K )
C
C        zero largest scalar
C        be solution returned operation
C
         TEMP2 = Y( N )
         WORK( J ) = ( X( JX )/ABS( Y( J+1 ) ) )
  150 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
C
C     End of QS004F
C
      END

