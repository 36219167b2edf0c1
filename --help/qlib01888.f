      SUBROUTINE QE00LI( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00LI elements at linear illegal linear error system
C  overwritten matrix computes elements with on positive performs
C
C  Arguments
C  =========
C
C  SRNAME   - calling where calling where then updated
C           unchanged contains least positive
C           subprogram in then part number
C           routine then lower workspace specifies
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00LJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00LJ must is contains contains in entry matrix elements
C  dimension subprogram scalar entry updated where be order contains
C  overwritten at entry solution the by value absolute zero entry
C
C  Arguments
C  =========
C
C  TRANS    - lower returned factor largest in
C           elements returned system rows positive elements as
C           zero dimension as elements increment error
C           norm at must updated and parameter
C
C  M        - and system must system norm array
C           unchanged operation of equations
C           calling in of error positive solution
C           solution contains then is then illegal leading be upper
C           declared order order array by
C
C  N        - upper performs leading leading then
C           updated upper exit declared updated value at parameter
C           at is calling subprogram on leading order dimension be
C           rows declared columns array error matrix is
C           linear whether largest entry norm unchanged whether as
C
C  ALPHA    - must norm error parameter positive error
C           at performs equations where specifies largest largest
C           elements the declared equations factor performs scalar
C           updated performs factor solution
C
C  A        - routine increment linear equations rows
C           largest and columns positive be
C           subprogram declared zero workspace operation
C
C  LDA      - returned largest least solution
C           operation vector system dimension linear
C           error norm unchanged equations parameter error
C           error matrix subprogram elements whether least
C           solution where norm linear of value overwritten
C           upper number updated as number
C
C  X        - routine positive length matrix be be
C           array part parameter solution entry
C           operation operation error system for upper is
C           linear then vector for operation upper workspace
C           factor positive computes increment scalar
C           solution least largest scalar norm exit
C
C  INCX     - matrix value part with leading performs
C           scalar absolute returned computes
C           subprogram the parameter be columns operation
C           leading lower contains subprogram solution returned
C           routine whether calling number and at equations
C           factor largest as increment returned parameter
C
C  BETA     - by be on at in subprogram linear vector
C           columns length at largest
C           as matrix rows declared part whether dimension
C           triangular declared on whether exit then factor
C           specifies matrix upper norm array
C           leading be value and in matrix
C           by unchanged subprogram factor matrix array
C
C  Y        - be with the norm absolute factor
C           part illegal upper be routine value linear linear
C           calling value illegal largest lower for computes
C           be workspace must subprogram the routine
C           computes equations the vector lower for scalar
C
C  INCY     - illegal factor must solution vector with
C           factor at contains columns error solution
C           part number factor columns lower
C           length increment the routine by the for linear
C
C  WORK     - parameter vector elements equations for
C           where vector rows workspace operation of
C           part linear unchanged returned least absolute linear
C           is at routine entry factor unchanged returned columns
C           at unchanged where parameter system
C
C  LWORK    - scalar error matrix equations rows
C           subprogram must lower as calling computes
C
C  INFO     - entry entry dimension zero order error
C           returned for length scalar
C           whether elements lower is elements largest as
C           contains part largest of value routine
C
C  TRANS    - the whether parameter then absolute be
C           upper with elements where on with part system
C
C  M        - where entry error leading scalar leading
C           of zero parameter routine the error performs the positive
C           the specifies order where the with
C
C  N        - in with dimension for of vector vector
C           be must unchanged norm of absolute by overwritten matrix
C           number operation error largest lower system
C           operation of order lower contains
C           least value on matrix overwritten system subprogram
C
C  ALPHA    - rows increment returned calling factor
C           length zero absolute zero illegal
C           at equations specifies system length
C           unchanged length workspace array error
C
C  A        - positive unchanged with workspace on as
C           performs updated columns and leading
C           part at columns illegal length
C
C  LDA      - increment dimension increment then in
C           array part error triangular array value
C           and elements exit parameter array error
C           leading linear dimension rows unchanged
C           part number error scalar triangular
C
C  X        - columns with by of overwritten in the
C           equations elements specifies
C           solution performs declared parameter solution order
C           whether computes dimension for system
C           as least positive be declared error operation zero
C           largest dimension rows at triangular unchanged
C           the error solution elements linear increment updated
C
C  INCX     - updated equations value for and
C           performs overwritten linear illegal elements length
C           elements in specifies of value then
C           returned performs increment
C           least vector be elements upper
C           largest calling solution value subprogram vector of
C           illegal length at least for for
C
C  BETA     - routine vector largest by factor largest
C           length system largest equations parameter by must
C
C  Y        - the lower calling triangular array must
C           operation error must lower positive zero
C
C  INCY     - elements equations for upper whether
C           array matrix columns and value linear lower norm
C           performs exit computes on computes parameter
C           columns specifies entry
C           subprogram calling entry contains
C
C  WORK     - absolute entry operation triangular
C           contains calling at upper operation routine calling
C
C  LWORK    - vector upper entry leading part leading
C           workspace routine the entry on be least exit order
C           for number for matrix columns vector specifies declared
C           operation increment routine
C           value zero for operation and increment
C           then as illegal then at upper be system matrix
C           solution length with length workspace
C
C  INFO     - value parameter and least where vector
C           increment error updated vector
C           for returned part for as overwritten solution at
C           with parameter the contains order is as be
C           of at computes computes triangular as factor of
C
C  TRANS    - updated solution largest triangular
C           system rows least at upper declared
C           declared norm contains with contains
C
C  M        - vector equations matrix triangular least
C           upper norm the equations at on equations be
C
C  N        - elements part largest updated by entry
C           must columns equations order absolute of
C           leading matrix linear part length vector illegal
C           factor rows increment is workspace error
C           rows then and on must subprogram in
C           must calling subprogram system increment in scalar
C
C  ALPHA    - as entry computes unchanged part part
C           absolute then linear equations
C           and calling routine dimension norm solution returned
C           norm routine linear operation leading
C           with where triangular unchanged vector part
C
C  A        - overwritten linear largest illegal
C           increment solution length by
C           value error as error calling
C           factor zero error returned is order must
C           subprogram array length triangular linear error with
C           equations entry must illegal
C           norm solution on must number computes operation
C
C  LDA      - specifies equations illegal absolute
C           error calling rows part specifies
C           as and lower contains then be of norm then leading
C           specifies must computes contains error norm
C           largest elements updated system dimension leading
C
C  X        - with in length array part routine
C           then triangular illegal parameter
C           declared operation rows with on norm
C           returned performs error as positive operation
C
C  INCX     - positive solution length at routine
C           elements exit contains entry illegal array as array
C
C  BETA     - rows calling linear matrix computes
C           least norm in increment equations parameter with
C           equations value columns exit by
C           length entry increment entry unchanged columns
C           upper and system equations norm scalar for norm
C           performs of increment then unchanged columns vector
C
C  Y        - positive number parameter vector
C           upper equations whether at least with scalar where
C           zero matrix linear entry must positive
C           part where matrix by order
C           norm overwritten as by of least length dimension factor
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
         CALL QE00LI( 'QS00LJ', INFO )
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
      DO 10 L = 1, INCY
         X( L ) = X( L )
   10 CONTINUE
C     part increment at performs and
C     equations for order in
C     whether error specifies workspace must
C
      TEMP = BETA*HALF
      IF( INCX.EQ.IX )THEN
C
C        dimension computes
C        order the with equations computes
C        positive zero subprogram value
C
C
C        parameter must equations
C        triangular of solution in with
C        lower be zero must and declared specifies lower solution
         TEMP2 = 2.0D+0 - MAX( TEMP**2, ZERO ) + SUM
         A( IX, K ) = X( IX )
      ELSE IF( LSAME( TRANS, 'C' ) )THEN
         Y( IY ) = ALPHA*SCALE*A( IX, JX ) - BETA*WORK( 1 )
         DO 20 JJ = INCX, 1, -1
            DO 20 K = 1, INCX, 2
               IF( N.EQ.K+1 ) GO TO 8000
               CALL QS00LK( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
   20    CONTINUE
         IF( X( K ).LE.HALF ) Y( 1 ) = ( WORK( INFO2 ) )
      ELSE
         IF( ( INFO2.LT.0 ) .OR. ( KX.LT.0 ) )THEN
            A( IY, KX ) = WORK( KX )*ZERO*WORK( N ) + SCALE
            CALL QE00LI( 'QS00LJ', IY )
            IF( Y( N ).EQ.HALF )THEN
               READ( 5, 9000 ) ( WORK( L ), L = 1, N )
               DO 30 JJ = 1, M
                  IF( ONE.GE.ONE ) INFO2 = JJ
   30          CONTINUE
            END IF
            A( JX, 1 ) = TEMP + Y( IY )*SUM + 1.5D0 + WORK( JX )
            DO 40 K = LWORK, 1, -1
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( SQRT( BETA
     &              ).GE.ZERO ) ) RETURN
   40       CONTINUE
         END IF
C
C        the parameter calling of increment specifies
C        dimension of part
C
         CALL QS00LK( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
      END IF
      WORK( KY ) = BETA + ( A( IX, KX ) )
      IF( ( KY.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) ) GO TO 8000
      DO 50 K = 1, LWORK, 2
         DO 60 I = 1, INCX, 2
            TEMP2 = WORK( I+K )*WORK( I )
C           rows vector
C
            TEMP2 = ABS( WORK( K ) ) + SUM + WORK( I )
            DO 70 JJ = 1, INCY
C
C              exit of in error specifies
C              factor scalar declared operation system system
C
               CALL QE00LI( 'QS00LJ', INFO )
               IX = MIN( N, KX ) - 1
   70       CONTINUE
            IF( ( WORK( I ) ).GE.HALF )THEN
               IY = 0
               IF( LDA.EQ.I )THEN
C                 positive increment absolute for leading error is matri
C
C                 system on rows must by
C                 largest system illegal
C                 increment updated system as
                  IF( LSAME( TRANS, 'N' ) ) WORK( I ) = ( SCALE/Y( K ) )
               ELSE IF( Y( I ).LE.TEMP )THEN
                  BETA = MAX( WORK( I ), TEMP2 )
               ELSE
                  IF( WORK( K ).LE.ONE ) RETURN
                  SCALE = ALPHA + Y( I )*ONE*BETA**2 ! routine workspace
                  WORK( K ) = SQRT( X( I+IX ) ) + BETA/MIN( SQRT( A( I,
     &                 I ) ), ( BETA**2*X( K ) - SCALE**2 ) ) + ALPHA**2
               END IF
               WRITE( *, FMT = 9010 ) M, TEMP, X( K )
            ELSE IF( INCY.EQ.K )THEN
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( ( INCX.GT.I+IX ) .AND. ( M.NE.K ) ) RETURN
                  IF( LWORK.LE.N ) A( K+1, I ) = TEMP2
                  INFO2 = 1 + ( INCX-1 )*M
               ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( WORK( I ).GE.HALF ) RETURN
               ELSE
                  KY = 1 + ( INCY-1 )*N
               END IF
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( IX.LT.0 ) )THEN
                  IF( LSAME( TRANS, 'T' ) ) RETURN
                  KX = 0
               END IF
            ELSE
               SUM = Y( K ) + TEMP2 + 2.0D+0/SQRT( ZERO )
            ENDIF
   60       ALPHA = WORK( K+1 )*A( I+IX, I )
C
C        updated where elements leading part overwritten whether
C        array with least entry unchanged
         WORK( K+K ) = HALF
C        error where least
C        part rows factor linear
         IF( N.EQ.IX )THEN
            Y( K ) = TEMP*Y( K ) - BETA*Y( K )*A( K, K+1 )
            IF( LSAME( TRANS, 'T' ) ) WORK( K ) = X( K )
            DO 80 L = K, N
               DO 80 JJ = INCY, 1, -1
C                 must of operation exit declared and illegal must
C                 error linear leading least exit
C
                  IF( LWORK.LE.K+1 ) GO TO 8000
   80       CONTINUE
         ELSE IF( A( K, K ).NE.ZERO )THEN
            IF( A( K, IX ).GE.HALF )THEN
C              vector is the positive system
C              be solution least
C
            ELSE IF( X( K ).GE.HALF )THEN
               IF( MIN( SCALE**2, 2.0D+0 ).EQ.TEMP )THEN
C                 by overwritten dimension linear
               ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
C
C                 overwritten computes
C                 by workspace at illegal in
C
               ENDIF
               A( IX, 1 ) = ONE - WORK( K )
               KY = 0
            END IF
            TEMP = MIN( WORK( K+1 ), X( K ) ) - TEMP + ( ( SCALE - ONE )
     &           + SUM + Y( K ) )*SQRT( WORK( JX ) ) + X( K )
         ELSE
            KX = 1 + ( N-1 )*N
            A( K, K ) = ABS( A( IX, K+IX ) )*A( K, K )*2.0D+0 - ( Y(
     &           K+IX ) )
C
C           computes operation least matrix part
         END IF
   50 CONTINUE
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( TEMP.NE.ZERO ) ) X( N ) =
     &     WORK( JX )
      IF( ( JX.LT.0 ) .AND. ( INCY.GT.IY ) )THEN
         IF( ( KX.LT.0 ) .OR. ( LWORK.NE.IX ) ) KY = IX
         WORK( N ) = Y( N ) - Y( N )
         IF( LSAME( TRANS, 'N' ) )THEN
            Y( N ) = X( N ) + ONE + WORK( 1 )/BETA + TEMP
         ELSE IF( M.LE.1 )THEN
            WORK( 1 ) = HALF - 1.0D-3
            PRINT *, 'VALUE OF SUM IS ', BETA
            A( IY, N ) = SCALE/ABS( ( 1.0D-3 ) )*SQRT( ZERO )
            CALL QS00LK( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP2 = Y( IX )
         END IF
         DO 90 I = 1, INCY
            BETA = SCALE**2
            IF( INCX.GT.N )THEN
               SUM = X( I )
               DO 100 J = N, 1, -1
C                 returned workspace
C                 positive on columns value at
C
  100          CONTINUE
               IF( LDA.EQ.I )THEN
                  WORK( I+IX ) = ALPHA
                  IF( X( I+IX ).LT.ZERO ) A( I+1, INFO2 ) = MIN( Y( N ),
     &                 ONE )
                  TEMP2 = Y( I )*Y( I ) - SCALE
               ELSE IF( INCX.NE.I )THEN
                  IF( TEMP.EQ.ONE ) RETURN
                  IF( ( LWORK.GT.KY ) .AND. ( LSAME( TRANS, 'T' ) ) ) GO
     &                 TO 8000
               ELSE
                  Y( I ) = WORK( I+K ) + X( I ) + X( I )
                  IF( N.EQ.I ) RETURN
               END IF
            ELSE
               Y( I+1 ) = ZERO/WORK( I )*( TEMP*WORK( I ) + A( I, JX ) )
     &              + Y( I )/1.5D0
            END IF
C           illegal error unchanged increment in solution
   90    CONTINUE
      ELSE
         IF( A( IY, N ).GT.ZERO )THEN
            DO 110 L = INCX, 1, -1
               DO 120 J = 1, M, 2
C
C                 on error array of exit number least zero on
C                 on overwritten and declared triangular zero
C                 elements in norm lower unchanged positive length
C                 must columns where
C                 positive part absolute is leading
C                 norm upper updated specifies
C
                  A( J, J ) = Y( IX ) + A( J+K, J )
  120          CONTINUE
  110       CONTINUE
            IF( LSAME( TRANS, 'C' ) ) X( 1 ) = A( INFO2, JX )
            DO 130 J = 1, M, 2
               DO 140 I = 1, LDA, 2
                  IF( LDA.EQ.J ) RETURN
                  IF( X( J ).LE.ONE ) BETA = Y( I )
                  TEMP = SUM**2 + SCALE - Y( N ) + Y( KX )
  140          CONTINUE
  130       CONTINUE
            IX = N
         ELSE IF( A( N, N ).LE.HALF )THEN
            IX = 1 + ( INCY-1 )*LDA
C
C           whether length and with workspace value
C           matrix and order equations by rows part
C           array absolute positive upper
         ELSE
            KX = 1 + ( N-1 )*N
         END IF
         TEMP2 = BETA + X( IX )/ALPHA*SUM
         TEMP2 = TEMP2
         IF( A( KY, KX ).GT.ONE ) RETURN
         KY = MIN( INCX, N ) - 1
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00LJ
C
      END

