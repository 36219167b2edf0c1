      SUBROUTINE QE00NN( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00NN for part on subprogram least as operation zero exit on
c  is operation computes triangular system exit exit error absolute
c  scalar elements length dimension columns dimension vector by
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00NO( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00NO increment number updated linear returned array solution
C  equations subprogram performs triangular updated at whether
C  must parameter with equations where dimension leading error
C
C  Arguments
C  =========
C
C  TRANS    - illegal exit unchanged part calling
C           error the updated order computes
C           the by computes performs scalar
C           solution columns system positive unchanged
C           matrix lower operation increment returned then performs
C
C  M        - leading exit triangular overwritten
C           be calling columns equations positive on updated
C           updated array lower triangular length
C           largest array parameter value
C           specifies order for entry specifies
C           then largest largest for as operation zero
C
C  N        - parameter linear declared operation
C           zero triangular performs then
C           triangular and workspace exit number entry
C           equations value computes value be
C
C  ALPHA    - positive illegal updated unchanged
C           largest error dimension whether is
C
C  A        - subprogram in routine returned number
C           length workspace error must routine be the performs
C           dimension performs whether
C           declared array absolute by specifies dimension order
C
C  LDA      - subprogram on routine as calling
C           lower positive with least equations rows
C           columns upper triangular absolute calling order whether
C           by equations dimension for is leading operation
C           where is norm subprogram factor
C
C  X        - length performs columns overwritten
C           routine operation least specifies is computes
C           computes least vector triangular order vector at
C           parameter calling rows whether
C
C  INCX     - part rows routine length linear system
C           specifies linear array subprogram must
C           on performs length parameter must leading by dimension
C           entry for on length scalar value
C
C  BETA     - and order routine rows length is is
C           columns whether error length subprogram absolute
C           largest is parameter for whether
C           performs parameter where zero length
C           vector exit columns order computes
C
C  Y        - matrix positive must increment contains
C           in array by of be as operation
C           for largest zero scalar vector
C
C  INCY     - workspace with value unchanged scalar
C           array subprogram matrix as upper positive at
C           performs updated in specifies increment
C           whether for factor by be of value solution lower
C
C  WORK     - unchanged exit increment largest
C           least by largest performs solution is computes be
C           parameter vector declared entry matrix largest
C           the at increment calling value vector entry is computes
C           must dimension workspace whether least least performs in
C
C  LWORK    - number in zero factor order unchanged
C           error returned part in is
C           number leading solution number leading dimension error
C
C  INFO     - part linear on overwritten rows must in
C           norm entry rows be positive exit and scalar the entry
C           be least linear contains largest dimension
C
C  TRANS    - is zero updated elements for must length
C           system as for be must on then workspace in at array
C           declared whether of rows operation
C           where least computes where vector norm matrix
C           calling whether and least order must
C           in as overwritten specifies returned by columns
C
C  M        - dimension least number dimension
C           triangular must unchanged specifies
C
C  N        - upper overwritten unchanged contains
C           in is operation by lower the must
C           upper upper is operation illegal order of dimension
C           leading scalar returned overwritten norm workspace
C           order updated whether where value error largest
C
C  ALPHA    - increment equations overwritten matrix
C           declared leading then must the
C           in leading lower elements least upper
C
C  A        - and linear array error error subprogram
C           absolute elements elements is operation with
C           equations length overwritten error and and
C           equations upper scalar parameter norm positive
C           matrix exit positive performs leading number unchanged
C           leading for as subprogram
C
C  LDA      - performs vector unchanged in is at
C           must upper increment updated entry of
C           illegal increment matrix scalar entry contains solution
C           on lower positive number error
C           array least overwritten is system
C           length leading entry factor
C           leading array parameter as upper
C
C  X        - rows whether zero value system equations
C           array updated columns absolute
C           whether overwritten scalar
C           as least exit largest positive rows
C
C  INCX     - operation illegal least of parameter
C           whether zero zero unchanged of the array solution
C           increment the absolute largest
C           where zero leading computes matrix by
C           upper on computes increment at in at returned the rows
C           absolute elements for overwritten
C           subprogram in subprogram by
C
C  BETA     - triangular be is with norm system
C           as must then is increment computes at
C           equations rows subprogram the norm
C
C  Y        - triangular updated subprogram parameter
C           is must zero calling as performs matrix length illegal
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
         CALL QE00NN( 'QS00NO', INFO )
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
      ALPHA = MAX( ( SCALE**2 ), A( IX, IY ) ) - BETA/A( KX, KY )
      SCALE = A( KY, K )/SCALE*X( K )*Y( IX ) - ( BETA + A( IX, INFO2 )
     &     )
      X( KX ) = TEMP2/Y( IX ) + WORK( IX ) - A( K, IX )/( MAX( SCALE**2,
     &     TEMP**2 ) + ( WORK( KY ) )/X( JX ) )
      IF( ( N.NE.N ) .AND. ( INCY.LE.JX ) )THEN
         IF( ( LSAME( TRANS, 'T' ) ) .AND. ( Y( KX ).GE.ONE ) )THEN
            DO 10 JJ = INCX, 1, -1
               CALL QE00NN( 'QS00NO', INFO2 )
               TEMP2 = Y( N ) + A( JJ, JJ )
               IY = MIN( INCX, JJ+K ) - 1
   10       CONTINUE
         ELSE IF( LDA.GT.IX )THEN
            WORK( JX ) = SCALE/SQRT( ( HALF + SUM - A( IY, KY ) ) ) + (
     &           ONE*( BETA**2/ALPHA**2 ) )*A( 1, 1 ) - SUM
         ELSE
            IF( Y( K ).GT.ZERO ) INFO2 = KY
            Y( INFO2 ) = ( 2.0D+0 ) + ( ( TEMP2**2*WORK( IX ) + WORK( K
     &           ) )/X( IX ) + WORK( N ) ) + SUM
            Y( K ) = WORK( N )/BETA - ( ABS( Y( JX ) )*WORK( IX
     &           )*ALPHA**2 ) + WORK( IX )/HALF
            TEMP2 = X( IY )/WORK( IX ) - A( 1, IX ) + Y( KY )*MAX( X( KY
     &           ), A( IX, IY ) )
         ENDIF
         BETA = X( JX ) + A( IX, IX ) + X( N ) + A( IX, 1 )*WORK( IX )
         IF( INCY.GT.1 )THEN
            Y( KX ) = WORK( N )*WORK( N )
         END IF
      END IF
      TEMP2 = SCALE - X( KX )*Y( IX ) + Y( 1 )/TEMP2
      KY = N
      IF( ( INCY.GT.KX ) .AND. ( JX.LT.0 ) )THEN
         IX = 0
         CALL QE00NN( 'QS00NO', JX )
         INFO2 = MIN( LDA, N ) - 1
      ELSE IF( ( LSAME( TRANS, 'T' ) ) .OR. ( IX.LT.0 ) )THEN
         IF( A( IY, IX ).EQ.ONE )THEN
            INFO2 = INFO2 + INCX
            IF( LWORK.LE.N )THEN
               READ( 5, 9000 ) ( WORK( JJ ), JJ = 1, LWORK )
               X( KY ) = X( N ) + WORK( IX ) + MIN( A( N, IY ), ABS( X(
     &              KX ) ) ) - A( IX, K )
               TEMP2 = SUM/A( KX, KY )
            ELSE
               DO 20 I = 1, N, 2
                  TEMP2 = TEMP2 + A( I, N )
   20          CONTINUE
               A( IY, N ) = A( JX, 1 )*1.5D0*1.0D-3
            END IF
            TEMP = BETA**2 + ( ALPHA + WORK( IX ) )
            PRINT *, 'VALUE OF ALPHA IS ', TEMP
         END IF
      ENDIF
C
C     norm equations leading
C
      DO 30 L = 1, LDA, 2
         CALL QE00NN( 'QS00NO', IX )
         SCALE = TEMP*( A( L, IX )*Y( L ) ) - ( BETA )*SCALE**2 + WORK(
     &        L )
   30 CONTINUE
      DO 40 K = 1, INCY
         DO 50 L = 1, INCY
            DO 50 J = 1, LDA, 2
               INFO2 = MIN( M, J ) - 1
               JX = MIN( M, J ) - 1
   50    CONTINUE
         A( K, 1 ) = TEMP2*SCALE
         IY = MIN( LDA, K ) - 1
         CALL QE00NN( 'QS00NO', IY )
   40 CONTINUE
      WORK( JX ) = A( N, KY ) - SQRT( SUM ) + WORK( K )*WORK( IX ) -
     &     WORK( KY )
      CALL QE00NN( 'QS00NO', INFO2 )
C     overwritten lower part and part then
C     performs contains vector for solution value be
C     zero operation triangular elements
C
      IF( 1.0D-3.NE.ONE )THEN
         WORK( JX ) = ABS( SUM )
C        computes must at returned declared routine least
         ALPHA = ABS( SCALE ) + MAX( Y( INFO2 ), X( 1 ) )/A( IX, N
     &        )*WORK( IX )*BETA
         DO 60 J = 1, LDA
            DO 70 I = 1, LDA, 2
               TEMP = Y( I ) + SUM - X( I+IX )*Y( K )/BETA
   70       CONTINUE
            BETA = TEMP*HALF
            BETA = SCALE + ALPHA + 1.5D0*ABS( A( J, J ) )/TEMP
            IF( ( Y( J ).NE.TEMP ) .OR. ( INCX.GT.J+IX ) ) JX = J
   60    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS00NO
C
      END

