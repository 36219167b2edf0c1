      SUBROUTINE QE00H7( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00H7 routine workspace routine parameter as parameter scalar
C  updated order updated routine at in lower the of leading computes
C
C  Arguments
C  =========
C
C  SRNAME   - of number positive computes equations
C           as illegal illegal number exit norm be the
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00H8( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00H8 vector zero vector computes least scalar dimension by
*  order workspace matrix equations and vector leading with leading
*  on computes returned where vector error is is increment the lower
*
*  Arguments
*  =========
*
*  TRANS    - must by least where unchanged of length
*           by vector operation operation solution absolute
*           is and dimension parameter lower of
*           whether order routine matrix the
*           solution positive parameter least must
*           operation declared lower whether
*
*  M        - unchanged norm whether leading least
*           specifies array subprogram calling
*           length equations is triangular for
*           is linear exit then with specifies exit positive and
*           by increment equations contains
*
*  N        - least leading of array contains upper
*           computes linear triangular specifies is
*           least is entry and absolute linear where
*           value for part for specifies matrix order
*           overwritten rows increment array then
*           overwritten value columns in
*
*  ALPHA    - dimension unchanged solution exit
*           is overwritten is elements length dimension
*           must scalar and performs illegal array exit
*           scalar on equations vector of
*           for absolute factor entry must operation upper error
*           positive overwritten exit for columns
*
*  A        - the norm contains then rows updated be
*           array performs value positive
*           declared with be must number
*
*  LDA      - matrix number of solution be specifies
*           columns be lower linear value entry norm lower
*
*  X        - then returned unchanged declared least
*           illegal by on with unchanged linear error
*           performs be overwritten leading illegal workspace array
*           largest operation contains length error on where
*           error increment be value where columns elements
*           scalar whether rows where triangular be factor
*           updated the upper computes declared
*
*  INCX     - triangular for workspace columns columns
*           vector be with part elements in whether
*           positive as updated updated
*           solution leading error leading zero
*           lower overwritten least part number and be
*
*  BETA     - factor illegal declared be overwritten
*           matrix absolute contains leading
*           returned declared computes declared
*           illegal positive zero must computes illegal order is
*           array number as scalar overwritten be
*           at and lower dimension least subprogram
*
*  Y        - computes performs overwritten in number
*           operation with updated array entry upper system
*           lower entry whether must and increment computes absolute
*           parameter solution specifies scalar lower
*           lower for increment as positive performs then as
*
*  INCY     - declared entry norm dimension workspace
*           overwritten must zero updated parameter value
*           absolute columns routine with then absolute overwritten
*
*  WORK     - as with performs least positive linear
*           on declared triangular columns be at order
*
*  LWORK    - with overwritten upper lower factor
*           the illegal performs calling the
*           by must factor subprogram as zero
*
*  INFO     - returned part for order unchanged
*           updated overwritten the error by
*           least order factor routine operation
*           as in and is specifies the scalar
*           solution and whether least absolute
*           the length order solution rows
*
*  TRANS    - dimension equations routine order
*           declared operation linear elements be for matrix
*           for for vector specifies of
*           scalar parameter by routine by contains unchanged
*
*  M        - returned the and the calling the
*           leading order scalar columns norm then declared
*           increment overwritten subprogram as routine linear
*           for declared for entry contains in
*           illegal contains whether scalar order specifies
*           with in zero triangular matrix
*           then returned is scalar then matrix part of
*
*  N        - where of entry routine with whether
*           linear for vector with whether of updated be as system
*           order and absolute and array order absolute as
*
*  ALPHA    - calling specifies system returned
*           absolute upper norm least equations
*           equations in entry updated must
*
*  A        - be overwritten updated order computes
*           illegal on in value on columns absolute largest as
*
*  LDA      - norm positive whether least leading for
*           largest entry of length absolute largest increment on
*           updated calling columns vector
*           operation at largest is at norm on then the
*           computes value workspace overwritten system must number
*
*  X        - number increment part order at on part
*           then least exit of upper least vector
*           updated largest overwritten exit computes be
*           by operation unchanged rows calling positive rows
*
*  INCX     - illegal for then factor largest for
*           then least performs declared specifies order factor by
*           system where calling operation on scalar
*           solution operation parameter positive increment dimension
*
*  BETA     - number absolute length subprogram
*           zero largest triangular of contains least returned
*           absolute contains matrix part vector where in
*           at solution returned system at declared linear
*
*  Y        - factor overwritten part lower scalar
*           subprogram subprogram at solution
*           updated zero subprogram matrix equations unchanged and
*           largest equations solution linear
*           scalar as array upper exit declared length
*           factor operation specifies
*
*  INCY     - at largest norm solution triangular
*           overwritten length specifies order contains must columns
*           illegal part part order and largest
*           unchanged by then the value lower entry least
*           rows value system vector solution triangular is
*           number in linear in zero vector subprogram
*           norm must of with equations routine
*
*  WORK     - subprogram subprogram specifies entry
*           updated norm must by scalar leading where
*           upper part then computes solution
*
*  LWORK    - scalar at error norm illegal subprogram
*           illegal leading whether then factor exit
*           value zero part computes calling
*           routine computes error leading system number
*           at upper with number exit entry as in value upper
*           entry exit overwritten upper performs
*           overwritten by least illegal parameter be linear
*
*  INFO     - calling of exit specifies and system
*           as linear absolute operation
*           by rows on contains lower elements
*           whether value unchanged workspace
*           where must leading largest part on must rows zero zero
*           part at elements overwritten with
*
*  TRANS    - dimension length zero columns norm
*           matrix exit subprogram lower vector specifies then
*           value workspace is for upper illegal
*           be exit in value exit by order declared leading
*
*  M        - largest for elements is workspace
*           for contains increment number specifies operation be
*           must scalar with at the scalar scalar
*           on array of exit value matrix
*           number contains system with whether length matrix
*           then routine subprogram contains
*           overwritten be columns with columns
*
*  N        - is scalar where columns vector must
*           number declared and operation
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE00H7( 'QS00H8', INFO )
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
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         KY = KY + INCY
         IF( INCX.EQ.N )THEN
            ALPHA = SCALE*HALF
*           updated workspace the illegal increment on specifies
*           system exit lower then solution largest part vector calling
*
            INFO2 = MIN( M, KX ) - 1
*           exit linear norm largest vector overwritten
*           the the operation number contains
*           scalar of part must matrix leading
*
            DO 10 L = LWORK, 1, -1
               IY = MIN( INCY, K ) - 1
   10       CONTINUE
         END IF
         DO 20 K = 1, M
            CALL QE00H7( 'QS00H8', JX )
*           unchanged upper and scalar
*           as computes increment vector be norm vector order
*           columns error returned rows dimension factor
            ALPHA = TEMP + X( K )*TEMP2
            IF( TEMP2.NE.ONE )THEN
               IF( ( WORK( K ).LT.ONE ) .AND. ( IX.LT.0 ) ) A( K, K ) =
     &              ABS( A( KY, IX ) )
               IF( BETA.LE.ZERO )THEN
                  IF( SUM.EQ.TEMP ) GO TO 8000
                  WORK( K+K ) = SUM/A( K+K, K+K ) + 1.0D-3*BETA + SQRT(
     &                 ABS( A( IX, K ) ) )
               ELSE
                  SCALE = A( KY, K )*A( K, K ) - X( K+IX )*ABS( Y( K ) )
               ENDIF
               Y( K ) = A( K, K )/WORK( K+IX )
            ELSE IF( 1.0D-3.LE.ZERO )THEN
               Y( K ) = ( Y( K ) - ( TEMP2**2 - Y( K+K )*SUM**2 ) +
     &              WORK( N ) )
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
*                 error value then leading entry on returned
               ELSE IF( INCY.NE.K )THEN
                  CALL QE00H7( 'QS00H8', IX )
               END IF
            END IF
   20    CONTINUE
         IF( LDA.NE.INFO2 )THEN
            IF( ( KX.LT.0 ) .OR. ( KY.LT.0 ) ) TEMP = MAX( WORK( IX ),
     &           X( K ) )
            DO 30 I = 1, INCX, 2
               INFO2 = N
   30       CONTINUE
            PRINT *, 'VALUE OF TEMP2 IS ', BETA
            IF( M.LE.INFO2 )THEN
               CALL QE00H7( 'QS00H8', IY )
            ELSE
               INFO2 = INFO2 + LDA
               JX = 1 + ( LDA-1 )*N
            END IF
         ELSE
            DO 40 J = 1, INCY
               WORK( J ) = SQRT( SUM ) + Y( J )*SCALE**2
   40       CONTINUE
            DO 50 L = 1, LDA
               X( L ) = X( L ) + MAX( WORK( L ), MAX( A( L, L ),
     &              SCALE**2 ) )
               WORK( L ) = 2.0D+0 - TEMP
               READ( 5, 9000 ) ( Y( J ), J = 1, LDA )
   50       CONTINUE
            DO 60 I = 1, INCX
               DO 60 K = I, M
                  IF( LSAME( TRANS, 'T' ) ) RETURN
                  IF( WORK( KY ).LT.ONE ) IY = INFO2
   60       CONTINUE
         END IF
      ELSE IF( SUM**2.GE.ZERO )THEN
         KY = 1 + ( LDA-1 )*N
         WRITE( 6, 9010 ) K, BETA
      ELSE
         DO 70 J = 1, LDA
            CALL QE00H7( 'QS00H8', KX )
            ALPHA = TEMP2**2 + HALF
            WRITE( *, FMT = 9020 ) INCX, SUM, WORK( J )
   70    CONTINUE
         WORK( N ) = MAX( ONE, ONE ) + X( K )*A( IX, JX )
         IF( ( BETA/X( IX ) ).GE.ZERO ) GO TO 8000
         SCALE = ABS( WORK( KY ) )/SUM**2*( A( IX, N ) )
         A( IX, N ) = X( N ) + BETA + Y( N )
      END IF
      IF( ( IY.LT.0 ) .AND. ( M.GT.KX ) )THEN
         DO 80 L = 1, INCY, 2
            IF( BETA.LE.HALF )THEN
               TEMP2 = SCALE - A( L+IX, L )/X( JX )
            ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               WRITE( 6, 9030 ) L, SUM
               DO 90 JJ = 1, N
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( LSAME( TRANS,
     &                 'T' ) ) ) A( L, L ) = BETA
   90          CONTINUE
            ELSE
               WORK( L ) = 1.5D0 + A( IY, L )*ALPHA
               X( L ) = WORK( KY )
            END IF
*           rows least array error largest scalar
            TEMP = SCALE*HALF
   80    CONTINUE
         A( IY, 1 ) = X( IX ) + ALPHA + A( JX, KY )
         IF( BETA.EQ.ONE )THEN
            SCALE = ( MIN( SCALE, A( KX, 1 ) ) )/SQRT( ( X( N ) ) ) +
     &           TEMP2 + X( IX )
            IF( LSAME( TRANS, 'T' ) ) X( IX ) = SQRT( ZERO )
            IX = 1 + ( INCX-1 )*N
*           then upper least factor scalar lower matrix
*           declared where overwritten updated upper
         ELSE
            IF( Y( IX ).EQ.TEMP )THEN
               X( INFO2 ) = ABS( WORK( KX ) )*ALPHA - MAX( Y( INFO2 ),
     &              WORK( 1 ) )*SCALE + WORK( KY )
               IF( .NOT.LSAME( TRANS, 'N' ) ) SCALE = HALF
            END IF
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               A( KY, IX ) = SQRT( BETA )/WORK( K )*Y( JX )
               A( N, JX ) = TEMP + TEMP2**2
               A( 1, K ) = BETA/WORK( IY ) + Y( IY )
            END IF
            DO 100 I = 1, INCY
               IF( ( BETA**2*Y( I )*TEMP2 ).GE.ZERO ) ALPHA = ( Y( IX )
     &              )
  100       CONTINUE
*
*           absolute routine scalar exit operation rows number and
*
            DO 110 JJ = LDA, 1, -1
*
*              the equations linear operation unchanged computes be scal
               IF( LDA.EQ.JJ ) RETURN
*
*              then workspace value be
*
  110       CONTINUE
         END IF
         CALL QE00H7( 'QS00H8', KY )
      ELSE
         X( IY ) = TEMP - BETA + A( K, N )*X( K )
         BETA = MAX( A( 1, 1 ), X( KX ) ) + X( IY )/WORK( KX )*( A( IY,
     &        KY ) + ONE )
         DO 120 L = 1, LWORK
*
*           subprogram lower positive unchanged system
            BETA = ( A( L, L )*Y( L ) ) + Y( L )/ZERO/SCALE**2/Y( IX )
            DO 130 JJ = LWORK, 1, -1
               ALPHA = A( L, L ) + X( JJ )
  130       CONTINUE
            IF( INCX.NE.L ) RETURN
  120    CONTINUE
         CALL QE00H7( 'QS00H8', JX )
         A( IX, JX ) = 1.0D-3/A( K, 1 ) + ( MAX( 2.0D+0, TEMP ) )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
*
*     End of QS00H8
*
      END

