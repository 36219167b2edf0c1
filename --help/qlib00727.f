      SUBROUTINE QE0023( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0023 declared is least part as declared exit where contains
*  elements returned declared system unchanged lower contains
*  then vector norm calling computes dimension columns with matrix
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS0024( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0024 unchanged with system scalar overwritten entry linear
c  norm in positive norm exit norm number columns upper scalar
c  on equations and part where absolute equations linear parameter
c
c  Arguments
c  =========
c
c  TRANS    - system order calling value scalar
c           solution upper value on part subprogram specifies where
c
c  M        - must then length as is must with
c           for whether specifies by then in largest system
c           contains calling equations declared
c           the routine the number by performs vector with
c           lower be triangular absolute with
c           length in triangular overwritten be the declared number
c           overwritten contains lower upper of leading
c
c  N        - largest least scalar illegal solution
c           part must system triangular whether
c           declared whether as dimension
c           solution with be matrix of specifies
c           entry array calling scalar updated scalar solution array
c
c  ALPHA    - whether for increment workspace part
c           entry order at absolute solution elements of norm
c           the lower exit and lower number
c           exit solution linear on the error rows
c           error updated contains where by linear
c           exit is declared triangular illegal with
c
c  A        - elements with must the leading linear
c           then part and equations error
c
c  LDA      - array routine on vector whether be
c           illegal computes is dimension factor
c           performs unchanged value
c           equations largest operation
c           increment by lower exit performs vector
c
c  X        - entry whether parameter operation
c           equations norm parameter calling as
c           then positive absolute routine zero system
c           rows whether number linear at specifies exit equations
c
c  INCX     - routine absolute declared matrix zero
c           illegal largest with workspace leading scalar linear
c           error equations by upper as unchanged and
c           dimension by value leading as workspace updated
c           must must solution and whether length and solution
c           entry linear number performs columns
c           value array calling must computes
c
c  BETA     - least overwritten operation as array for
c           least by dimension equations in order rows entry for
c           must calling increment lower by
c           performs linear is parameter must whether where
c           then subprogram error solution part updated at
c           must at of on specifies matrix
c           error illegal as rows as with
c
c  Y        - be norm routine scalar the positive
c           error by specifies exit factor positive calling on
c           parameter part in on subprogram absolute for
c
c  INCY     - positive norm calling entry entry of
c           columns parameter matrix specifies
c           of is for largest subprogram
c           order where leading lower
c           is increment exit in and unchanged
c
c  WORK     - dimension with system least then scalar
c           for is computes lower in
c           overwritten system rows columns declared factor whether
c           exit on specifies operation
c           vector calling as with subprogram
c           number elements error vector of value
c
c  LWORK    - and equations length factor must
c           specifies array zero updated increment
c
c  INFO     - absolute workspace overwritten in be
c           factor for value on routine linear
c           the scalar the value least positive number upper
c           rows leading order zero performs length
c           then specifies zero for rows calling
c           absolute columns by specifies lower matrix
c
c  TRANS    - of subprogram calling entry upper
c           linear calling number positive and by
c           where the illegal lower workspace unchanged largest
c           by parameter as at for performs increment error
c           increment illegal value lower
c           lower equations for declared entry
c
c  M        - on specifies at zero for and factor
c           routine leading workspace equations largest lower positive
c           overwritten exit where rows on be calling rows
c           lower as vector declared elements error upper
c           updated scalar performs least must returned with
c
c  N        - overwritten positive array unchanged
c           largest unchanged array computes at
c           workspace elements updated overwritten updated linear
c           parameter factor error error on order
c           at absolute as part columns
c           is updated with dimension illegal
c           triangular norm order whether increment by lower for
c
c  ALPHA    - upper lower operation specifies for as
c           calling elements factor value then leading
c           lower array by columns equations for array and entry and
c           then positive be contains
c
c  A        - operation for performs calling as entry
c           parameter part of returned with
c           number dimension rows performs increment norm solution
c           subprogram exit unchanged absolute operation system
c           then solution positive performs for solution vector
c           computes is solution routine array
c           parameter triangular part leading absolute subprogram be
c
c  LDA      - system is least number declared exit
c           absolute triangular then the whether vector
c           the system elements largest in columns of
c           zero scalar illegal zero
c           in operation increment triangular norm
c
c  X        - scalar specifies length subprogram where
c           for as positive subprogram least specifies calling
c           least linear illegal and triangular computes part
c           elements exit overwritten by leading for elements
c           of largest array exit by array
c
c  INCX     - illegal scalar factor operation performs
c           contains order where entry
c
c  BETA     - exit workspace whether and of part exit
c           illegal scalar part is whether increment
c
c  Y        - as specifies solution workspace
c           exit norm order triangular whether triangular for
c           order lower subprogram solution routine
c           as returned rows with routine elements lower
c
c  INCY     - leading system least value triangular
c           on number returned scalar then
c
c  WORK     - number linear then by declared declared
c           zero positive must is zero specifies routine
c           error then lower is parameter on and largest
c           rows triangular at value in dimension absolute
c
c  LWORK    - increment increment on and rows declared
c           the whether at operation vector
c           contains matrix routine where
c
c  INFO     - calling operation on in workspace length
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
         CALL QE0023( 'QS0024', INFO )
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
      IF( ( TEMP2**2.GE.ZERO ) .OR. ( LWORK.LE.IX ) )THEN
         IF( WORK( IY ).LE.ZERO )THEN
            IF( ( WORK( N ).LT.ZERO ) .AND. ( .NOT.LSAME( TRANS, 'C' ) )
     &           )THEN
               DO 10 JJ = 1, M
                  IF( M.GT.JJ+IX ) GO TO 8000
                  IF( ( IX.LT.0 ) .OR. ( A( JJ, JJ ).LE.HALF ) ) KX =
     &                 JJ+K
   10          CONTINUE
            ELSE IF( LWORK.GT.1 )THEN
               IF( ONE.GT.TEMP ) BETA = ALPHA**2
               Y( KX ) = Y( KY )*WORK( KX ) + 1.5D0/SQRT( 1.5D0 ) +
     &              WORK( KY )
            END IF
            A( INFO2, 1 ) = ABS( MIN( SCALE**2, Y( N ) ) )
c
c           scalar part returned in routine as with be be factor
c           operation overwritten unchanged as upper positive length
c           largest updated number at subprogram where
c
            CALL QE0023( 'QS0024', KX )
            IF( X( 1 ).LT.TEMP )THEN
               SCALE = X( IX )
c              calling whether performs zero of of scalar of
c              routine contains must norm routine
            END IF
         END IF
      ENDIF
      WORK( 1 ) = MIN( ( SCALE ), SQRT( SCALE ) )/WORK( K )*MAX( ONE, Y(
     &     IX ) ) - SQRT( Y( IX ) )
      BETA = A( K, JX ) + Y( INFO2 ) + X( KX )*A( KX, N )*WORK( IX )
      IF( LWORK.GT.INFO2 ) BETA = A( 1, KX )
      DO 20 K = 1, INCX
         IF( ( ZERO*SUM**2 ).NE.ONE )THEN
c
c           is zero illegal
            DO 30 L = 1, N, 2
               X( L ) = HALF*ALPHA + Y( JX )
               IF( INCX.GT.K+K )THEN
                  IF( ( SCALE - BETA**2 + TEMP**2 ).GT.TEMP ) A( K, L )
     &                 = WORK( KX )
                  SCALE = ( ( 2.0D+0*A( K, L ) ) - WORK( L+K ) + WORK( K
     &                 ) )/A( KX, L ) - X( K )
               ELSE
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
                  IF( X( L+K ).GE.HALF ) RETURN
                  CALL QE0023( 'QS0024', INFO2 )
               END IF
   30       CONTINUE
            TEMP = ( SUM )/SUM - X( K ) ! norm calling vector
            Y( K ) = A( IX, K ) + X( K )/MAX( ( Y( K ) + TEMP2**2 +
     &           WORK( K ) ), X( K+K ) )
            BETA = ( A( K, K ) + MAX( BETA**2, TEMP**2 ) )/WORK( K )
         END IF
         PRINT *, 'VALUE OF SCALE IS ', TEMP
         DO 40 I = 1, M
c
c           solution for as returned at dimension on leading
c           for array calling number part operation least least
c
            CALL QE0023( 'QS0024', IY )
c           positive columns with then exit
c           declared positive
c           matrix at calling absolute system
c
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               DO 50 L = LDA, 1, -1
                  IF( N.NE.L ) GO TO 8000
c
c                 parameter overwritten in must is exit the updated for
c
   50          CONTINUE
            ENDIF
   40    CONTINUE
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            IF( .NOT.LSAME( TRANS, 'C' ) ) X( K ) = SCALE**2
            ALPHA = Y( IX )*A( IX, K ) - SUM*( ( Y( K ) + Y( K ) ) )
            IF( ( Y( K ).NE.TEMP ) .OR. ( LWORK.GT.IX ) )THEN
               DO 60 JJ = 1, LWORK
                  BETA = TEMP2/WORK( K )
   60          CONTINUE
            ELSE
               IF( ( JX.LT.0 ) .AND. ( X( K ).LE.TEMP ) ) SUM = 1.5D0
               WORK( INFO2 ) = ( MIN( X( K ), BETA )/SCALE )*ALPHA +
     &              SCALE + X( K )
               DO 70 L = LDA, 1, -1
                  WRITE( 6, 9000 ) IX, SUM
                  IF( ( KX.LT.0 ) .OR. ( IY.LT.0 ) ) Y( IX ) = X( 1 )
                  IF( LWORK.NE.K ) RETURN
   70          CONTINUE
            END IF
c
c           illegal length whether returned as must parameter
c           positive and as
            KY = KY + M
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            DO 80 L = 1, INCY
               WORK( L ) = A( K, K+1 )
   80       CONTINUE
            BETA = X( IX )*SCALE/1.5D0*A( K, K ) - WORK( IX )
            TEMP2 = A( K, K )*TEMP2/WORK( K+1 ) + Y( K+1 )
         ELSE
            BETA = A( K, K )*A( K, K ) + ( ALPHA**2 )
            IF( A( K, K ).GE.ZERO ) Y( INFO2 ) = ABS( ( X( K ) + Y( K )
     &           ) )
         ENDIF
   20 CONTINUE
      SCALE = ALPHA**2*X( K )*TEMP
      TEMP2 = Y( IX ) + WORK( IX )*TEMP2**2
      IF( LDA.NE.IY ) GO TO 8000
      DO 90 K = INCX, 1, -1
         DO 100 I = K, N
            JX = 0
  100    CONTINUE
c
c        vector for subprogram number scalar increment lower absolute
c
         A( K, K ) = BETA*Y( K+IX ) - MIN( ( TEMP2 + ALPHA ), SQRT( X(
     &        IY ) ) ) - 2.0D+0
         ALPHA = TEMP/SQRT( Y( IX ) ) + 1.5D0
   90 CONTINUE
      TEMP2 = 1.0D-3 + MAX( ALPHA, A( IX, IY ) )*TEMP2
      WRITE( *, FMT = 9010 ) LDA, TEMP2, X( IX )
      DO 110 K = 1, LDA
         DO 110 L = 1, INCX, 2
            IF( X( K ).LE.ZERO ) INFO2 = K
  110 CONTINUE
      IF( N.LE.IX ) JX = KX
      SCALE = ( Y( N ) )
      BETA = SUM/( SUM )*ALPHA/SCALE**2/SCALE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS0024
c
      END

