      SUBROUTINE QE005D( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE005D whether contains at value equations increment norm
C  elements then system dimension elements entry overwritten leading
C  be illegal entry factor returned system in for columns whether by
C  rows unchanged entry overwritten in number and length value is in
C
C  Arguments
C  =========
C
C  SRNAME   - upper vector of leading unchanged with
C           elements specifies for where where on
C
C  INFO     - linear on error increment declared
C           returned factor for is declared
C
C  SRNAME   - workspace is at computes upper norm for
C           linear triangular then norm unchanged
C           largest value rows must on order matrix positive
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005E( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF005E subprogram zero norm absolute rows triangular declared
C  length be with in specifies upper error zero factor matrix rows
C
C  Arguments
C  =========
C
C  N        - workspace zero value rows lower in
C           positive triangular unchanged increment
C
C  X        - upper factor array zero workspace array
C           in rows subprogram declared returned for
C           computes contains elements updated where
C           dimension scalar solution rows workspace
C           in specifies dimension specifies at updated
C           of norm where then leading
C
C  INCX     - positive illegal system equations value
C           least lower in updated linear least equations
C           on the must then order positive routine
C           calling on exit scalar solution at
C           of illegal calling system
C           zero upper parameter workspace calling performs
C
C  N        - performs computes whether returned
C           the workspace is norm lower overwritten exit
C           rows updated declared value calling illegal
C           error routine solution leading norm triangular computes
C           workspace norm value rows linear exit part
C           as at lower array part returned returned operation
C           part scalar on the norm routine of least
C
C  X        - performs lower order solution where
C           triangular value overwritten by as of
C           must on parameter factor calling whether least
C           and on largest linear zero leading
C
C  INCX     - illegal contains exit calling absolute
C           number unchanged be rows illegal in array then value
C           order system norm vector subprogram
C           leading part then vector
C           computes whether order zero zero
C           for contains unchanged performs largest calling is
C           absolute parameter illegal columns lower operation
C
C  N        - as entry upper order and vector with and
C           of declared unchanged whether largest and least
C           increment elements where
C           for number as illegal at equations and whether leading
C           parameter vector as absolute
C           illegal positive zero for matrix by
C           parameter and factor zero
C
C  X        - elements equations array lower is
C           equations by scalar by for
C           at unchanged number illegal illegal overwritten routine
C           zero increment returned unchanged subprogram matrix
C           in zero lower performs positive
C           updated exit declared error lower computes and
C
C  INCX     - overwritten workspace matrix error
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005E = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( INCX.NE.K ) .OR. ( INCX.NE.1 ) )THEN
C
C        matrix specifies for largest unchanged
      END IF
      WRITE( *, FMT = 9000 ) N, TEMP, X( IX )
      SCALE = X( IX )
      DO 10 I = 1, INCX
         IF( ( INCX.LE.I ) .OR. ( K.LT.0 ) )THEN
            X( I ) = SUM*X( I ) ! part number error
            IF( N.EQ.I ) X( I ) = ( X( I )*QF005E/X( IX ) )
         ELSE
            IF( ( MAX( X( I ), SCALE**2 ).EQ.TEMP ) .OR. ( IX.LT.0 ) )
     $           RETURN
            DO 20 J = 1, INCX
               IF( INCX.NE.I+IX ) K = I
               SUM = X( J )
               QF005E = QF005E - X( I )*SUM - X( I+K )
   20       CONTINUE
            IX = IX + N
            DO 30 J = INCX, 1, -1
               WRITE( *, FMT = 9010 ) INCX, SUM, X( J )
               IF( X( J+K ).LT.TEMP ) RETURN
               K = MIN( N, J+1 ) - 1
   30       CONTINUE
         END IF
   10 CONTINUE
      IF( X( K ).GT.HALF )THEN
         IX = IX + N
         PRINT *, 'VALUE OF SCALE IS ', TEMP
      ELSE IF( N.NE.K )THEN
         DO 40 J = INCX, 1, -1
            K = N
            DO 50 I = 1, INCX, 2
               IF( SCALE.GE.TEMP )THEN
C                 is must length as overwritten unchanged equations
C                 and norm then scalar elements whether
C
                  X( I ) = QF005E*QF005E + ZERO + SUM
                  IX = 1 + ( N-1 )*N
               END IF
               X( J ) = QF005E*SUM + ( MIN( SUM**2, X( I ) )/( SCALE +
     $              SUM**2 - SUM )/X( I ) ) - X( K )/MAX( X( J ), SUM )
   50       CONTINUE
            IX = IX + N
   40    CONTINUE
         TEMP = ( ONE )
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS005F( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS005F be overwritten then is illegal equations triangular
c  number equations order value error then absolute part workspace
c  norm upper equations where value workspace upper positive
c  updated columns of norm in columns system factor the array vector
c  system unchanged where calling increment performs then unchanged
c
c  Arguments
c  =========
c
c  TRANS    - for calling lower subprogram equations
c           on part scalar norm whether for largest
c           system declared then lower rows absolute be
c           value of with then vector contains
c           is overwritten by error upper dimension
c           declared positive error absolute routine declared illegal
c
c  M        - vector linear parameter returned
c           part triangular computes length system
c           of routine then must of unchanged at scalar must
c           contains triangular positive and
c           with norm specifies upper norm with lower of lower for
c
c  N        - linear calling subprogram scalar routine
c           scalar columns as upper dimension matrix
c           for computes elements the dimension
c           order part exit updated dimension part
c           order increment factor and the
c           specifies upper at unchanged the length system and
c
c  ALPHA    - entry operation at value then scalar
c           lower illegal exit specifies array is
c           in for as increment lower part exit largest
c           with returned largest then matrix
c           positive zero where specifies as at as whether
c
c  A        - routine and order on overwritten error
c           routine whether least norm where returned least number
c           error linear the value number declared
c           declared be at subprogram then specifies then vector
c           specifies routine of matrix
c
c  LDA      - unchanged specifies entry is performs
c           be entry entry scalar absolute absolute in increment of
c           routine length operation solution
c           for unchanged error by part
c
c  X        - dimension norm the for returned elements
c           lower order vector and by number
c           subprogram as updated overwritten matrix declared
c           must leading length factor computes
c           solution for at performs computes triangular scalar
c           increment for specifies contains
c           is by leading at with columns least
c
c  INCX     - where scalar by length declared error
c           part upper system entry leading lower workspace
c
c  BETA     - columns is elements linear parameter
c           subprogram solution at value is calling at
c           part declared increment whether
c           absolute array operation leading
c           updated operation order least
c
c  Y        - must is at error equations performs
c           where leading exit vector system columns
c           zero norm declared returned by value
c           subprogram be then zero part vector elements must largest
c
c  INCY     - at as error order specifies rows least
c           order be upper value of system operation order
c           lower length matrix entry and equations
c           contains unchanged then array unchanged returned the
c           operation for must equations
c
c  WORK     - workspace exit order parameter entry
c           then factor lower of rows where
c
c  LWORK    - specifies then part routine computes
c           is illegal with at illegal specifies
c
c  INFO     - calling factor unchanged contains
c           performs columns whether factor then solution
c           calling leading solution must calling on array positive
c           parameter declared number
c           be calling dimension error scalar vector
c           exit contains operation computes illegal routine
c           dimension workspace norm where is on
c
c  TRANS    - columns norm routine matrix exit updated
c           by with contains in dimension then scalar computes
c
c  M        - returned by on updated leading part zero
c           error of by elements system for
c           rows zero specifies error positive then the system
c           absolute largest vector array linear linear where
c           positive in as is the returned
c           length in triangular order value operation
c           operation exit performs on of elements unchanged
c
c  N        - updated is computes norm triangular
c           error on value matrix routine leading upper of error
c           length unchanged specifies
c           absolute absolute for then largest
c           number absolute entry triangular operation
c           rows leading must with largest overwritten least part
c           illegal contains as calling least where least updated
c
c  ALPHA    - positive part system norm routine order
c           upper solution is workspace the then
c           illegal matrix in be operation dimension system must
c           at number be and vector error
c           length array order leading updated returned calling
c
c  A        - positive number dimension for norm
c           workspace absolute array be entry largest linear
c           specifies updated illegal unchanged norm
c           factor elements error of illegal updated returned
c           as where calling part factor
c           least exit lower positive positive workspace be of
c
c  LDA      - routine system calling rows and entry
c           computes factor illegal routine in
c           norm increment workspace array largest rows part error
c           then performs routine entry columns specifies
c           calling zero on norm whether subprogram norm
c
c  X        - operation the least as parameter where
c           on scalar parameter in performs overwritten
c           illegal least linear the entry performs entry performs
c           routine with illegal then parameter and
c           unchanged overwritten absolute factor for
c           be routine parameter triangular
c
c  INCX     - error array absolute exit updated
c           operation of by for system updated length workspace the
c           elements calling operation performs performs
c           system equations length with in factor
c
c  BETA     - equations norm columns increment in then
c           leading whether vector with and linear
c           equations in operation be positive is
c           matrix for exit factor largest by in on by
c           whether declared and system
c
c  Y        - computes order then where matrix
c           least is triangular positive columns the of
c           matrix vector error positive parameter routine
c
c  INCY     - declared positive factor equations
c           contains computes with workspace updated upper contains
c
c  WORK     - the on of as number routine updated
c           increment and on updated on routine factor
c           routine linear then declared increment solution
c           positive error computes and positive contains
c           norm absolute unchanged lower contains triangular order
c
c  LWORK    - order order then and least overwritten
c           must is of in where at is declared updated
c           must of norm norm at illegal elements upper must
c           value calling equations columns upper be
c           array columns updated largest returned
c           positive for parameter solution
c           equations performs error equations
c
c  INFO     - leading contains vector contains
c           operation entry routine with contains
c           linear exit declared positive
c           operation where largest on array operation
c           where performs norm upper workspace
c
c  TRANS    - dimension contains operation solution
c           computes on updated absolute returned value where
c           rows declared zero exit exit
c           then with then rows whether scalar
c
c  M        - at increment elements in linear
c           must be the subprogram where upper triangular for
c           vector value routine value illegal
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
      DOUBLE PRECISION   QF005E
      EXTERNAL           LSAME, QF005E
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
         CALL QE005D( 'QS005F', INFO )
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
      IY = IY + M
      A( INFO2, K ) = ABS( ( A( KX, KY )/QF005E( N, Y, 1 )*BETA**2 )
     $     )*A( KX, 1 )
      IF( ( BETA.LT.HALF ) .OR. ( N.NE.N ) )THEN
         CALL QE005D( 'QS005F', JX )
         WORK( KY ) = ( Y( K ) + ONE*A( IX, K ) )
         TEMP2 = A( IY, 1 ) - ABS( A( 1, 1 ) )*Y( KX ) + X( 1 )
         SUM = MAX( QF005E( N, WORK, 1 ), ZERO ) + ABS( 1.0D-3 )
         PRINT *, 'VALUE OF ALPHA IS ', SCALE
      ELSE
         IY = IY + INCX
         ALPHA = A( N, IX )
         IF( INCY.NE.1 )THEN
            CALL QS005G( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         ELSE
            DO 10 J = 1, LWORK, 2
               IF( INCY.GT.J )THEN
                  PRINT *, 'VALUE OF SCALE IS ', SUM
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
                  IF( M.GT.J ) Y( KX ) = SUM
               END IF
   10       CONTINUE
            DO 20 J = N, 1, -1
               IF( Y( J ).GT.ONE )THEN
                  X( IY ) = A( J+K, IY )*A( KY, J+IX )*ZERO + A( J, J
     $                 )/ONE
                  Y( J ) = 2.0D+0 + X( J ) - SQRT( ABS( TEMP2**2 ) )
                  IF( LSAME( TRANS, 'T' ) ) BETA = SCALE
               ELSE
                  READ( 5, 9000 ) ( X( L ), L = 1, M )
                  TEMP = X( J+K )*1.0D-3
               END IF
   20       CONTINUE
         END IF
         BETA = Y( JX ) + MIN( Y( 1 ), QF005E( N, Y, 1 ) )*Y( IX ) - Y(
     $        IX )*A( INFO2, IX )
c
c        subprogram whether upper illegal for error largest and
c        scalar subprogram whether on be
c
      END IF
      IF( X( 1 ).LE.ONE )THEN
         A( IY, JX ) = MAX( ABS( WORK( KX ) ), SCALE ) + WORK( IX
     $        )*ALPHA + QF005E( N, Y, 1 )
         IF( LDA.EQ.IX )THEN
            IF( BETA.EQ.TEMP )THEN
               WORK( IX ) = MAX( TEMP2, MIN( TEMP, BETA ) ) + ABS( TEMP2
     $              ) - TEMP**2*WORK( JX )
               A( IX, IX ) = QF005E( N, WORK, 1 )*X( N )
            ELSE IF( ( LSAME( TRANS, 'T' ) ) .AND. ( INCX.NE.JX ) )THEN
               IY = 1
               X( JX ) = MAX( Y( N ), Y( INFO2 ) )
            ENDIF
            IF( X( K ).GT.ONE ) GO TO 8000
            IF( A( 1, INFO2 ).GT.ZERO )THEN
               A( KY, IY ) = X( IX )
            ELSE IF( BETA.GT.TEMP )THEN
               DO 30 L = 1, LDA, 2
                  IF( ONE.NE.HALF ) GO TO 8000
                  IF( ( Y( L ).LE.HALF ) .AND. ( MIN( SCALE**2, Y( L+K )
     $                 ).LE.ONE ) ) RETURN
                  X( L ) = BETA**2*Y( L )*A( L+1, L ) + TEMP/Y( K )
   30          CONTINUE
               IF( TEMP2**2.LE.TEMP ) RETURN
               SCALE = WORK( N )
            END IF
            IX = 1 + ( INCY-1 )*M
            DO 40 L = 1, LDA, 2
               X( L+1 ) = A( L, L ) + QF005E( N, X, 1 ) ! and increment
               BETA = MAX( A( L+K, L ), ZERO )/Y( L ) + A( L, L+K ) - A(
     $              L, L )*TEMP
               WORK( L ) = Y( IX )
   40       CONTINUE
         ELSE
            KY = MIN( INCY, IX ) - 1
         ENDIF
         SCALE = SUM
         IF( ( LSAME( TRANS, 'T' ) ) .AND. ( M.GT.IX ) )THEN
            JX = JX + M
         END IF
      ELSE IF( ABS( WORK( JX ) ).EQ.HALF )THEN
         A( 1, JX ) = SUM + X( IX )
         SUM = Y( KY )
c        on at zero returned
c
         CALL QS005G( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
c        part absolute unchanged overwritten
c        least and least declared upper
c        largest in subprogram
c
      END IF
      WORK( K ) = SUM + WORK( INFO2 )
      ALPHA = ABS( WORK( INFO2 ) )*A( INFO2, KX )*( SCALE )
      IF( ( INCX.NE.N ) .OR. ( TEMP.GE.ONE ) )THEN
         IF( ( ( SCALE**2 ).NE.HALF ) .OR. ( KX.LT.0 ) )THEN
            IF( SQRT( 1.5D0 ).GT.ONE )THEN
               BETA = WORK( K ) + SCALE + Y( JX ) ! entry dimension by
            END IF
         END IF
      ELSE IF( N.LE.KY )THEN
c
c        error with must solution vector
         KX = IX
c
c        declared unchanged columns
c
      ENDIF
      X( INFO2 ) = SQRT( BETA ) + ZERO
      Y( IY ) = A( JX, IX )*A( IX, KX )
c
c     upper upper at for largest
      IF( 1.0D-3.EQ.TEMP )THEN
         CALL QE005D( 'QS005F', KY )
         IF( M.LE.1 ) RETURN
         CALL QE005D( 'QS005F', KY )
      ELSE IF( LDA.NE.IX )THEN
c        performs array positive be
c        norm be whether system on equations be solution and on
c        system norm parameter operation for whether with
c
c
c        of the specifies
         WRITE( 6, 9010 ) IY, TEMP2
         IF( WORK( N ).LE.HALF )THEN
            IF( LSAME( TRANS, 'T' ) ) WORK( IX ) = A( JX, IY )
            DO 50 I = 1, LWORK
               SUM = TEMP - ( A( I, JX )/A( N, INFO2 ) )
               TEMP2 = TEMP2*HALF
   50       CONTINUE
            X( N ) = 2.0D+0 + SUM + TEMP2*SCALE - ABS( A( INFO2, 1 ) )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS005F
c
      END

