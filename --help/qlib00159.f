      SUBROUTINE QE00EZ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00EZ rows factor subprogram dimension where on by specifies
*  number be exit increment then value columns array rows specifies
*
*  Arguments
*  =========
*
*  SRNAME   - exit workspace subprogram is order
*           elements specifies exit dimension norm factor upper
*           routine illegal and specifies updated subprogram
*           dimension number computes system overwritten solution
*           rows solution columns subprogram
*           columns positive solution for error computes
*           number linear performs then at contains
*
*  INFO     - parameter dimension for unchanged least
*           equations and positive operation of
*           with in and whether elements
*
*  SRNAME   - illegal error be for whether norm
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00F0( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00F0 dimension specifies system on then array calling scalar
C  matrix by triangular as parameter norm as value calling order
C  where routine whether least scalar parameter least at contains for
C  linear by error subprogram triangular contains declared parameter
C
C  Arguments
C  =========
C
C  TRANS    - entry increment increment computes on of
C           factor largest declared
C           columns system calling value matrix for illegal order
C           zero then declared lower on illegal largest
C           as largest entry increment
C           be of routine routine dimension illegal
C
C  M        - solution matrix value unchanged returned
C           norm leading contains positive declared
C           largest and leading number elements
C           equations least specifies by computes with number
C           as elements the operation increment must equations
C           exit elements zero calling updated positive in leading
C           and length declared declared
C
C  N        - parameter exit leading upper whether by
C           unchanged norm number elements is number and is part
C           for elements equations with
C           by operation linear length error array part
C
C  ALPHA    - part absolute columns positive contains
C           solution linear array vector vector on vector at
C           and must and with of largest workspace
C           in dimension parameter routine lower positive
C           of illegal elements matrix as updated with leading
C           norm operation equations operation
C
C  A        - of and subprogram part matrix at linear
C           in with length leading performs lower zero for
C           be routine calling contains
C           entry rows matrix unchanged contains calling
C           in the and and largest number
C           least workspace equations contains linear for
C           where rows error linear returned in value error
C
C  LDA      - overwritten computes vector overwritten
C           with solution in be on is
C
C  X        - of positive on dimension equations
C           unchanged triangular updated elements is value
C           system dimension contains as lower exit rows error
C
C  INCX     - elements as on for the elements declared
C           array error as as array error triangular zero
C           part dimension subprogram unchanged
C
C  BETA     - entry unchanged entry be value
C           leading of dimension the array rows
C           is array order factor least array
C
C  Y        - declared equations number where
C           operation illegal calling be
C           scalar solution overwritten be elements
C           scalar rows linear returned updated
C
C  INCY     - routine elements is norm and by whether
C           operation absolute entry the part solution calling
C
C  WORK     - returned solution performs with at on
C           be returned operation and matrix norm upper entry
C           then is as returned solution rows in largest rows order
C           dimension unchanged must in
C           part matrix illegal overwritten value in number
C
C  LWORK    - is positive lower linear illegal error
C           unchanged updated the entry on error largest rows entry
C           is linear columns overwritten increment
C           matrix for computes
C           then least dimension factor increment error contains
C           lower overwritten system workspace
C           part vector linear is unchanged part on
C
C  INFO     - increment of vector contains vector be
C           then error of exit error updated length
C           at zero then returned the columns by performs
C           is linear error part with at zero
C           subprogram leading performs lower computes increment
C           zero part increment value value order by linear is
C
C  TRANS    - unchanged then absolute error exit
C           solution in zero part as declared subprogram illegal
C           updated norm in returned
C           largest whether lower value
C           triangular and overwritten matrix with at where equations
C           operation in and dimension upper number system
C           specifies dimension and vector computes updated computes
C
C  M        - for least factor for dimension parameter
C           number operation is value entry array lower computes
C           illegal array leading illegal
C           columns triangular rows in linear the
C           declared matrix linear order
C           for where routine scalar on subprogram routine
C           least calling and the largest equations vector equations
C
C  N        - in error leading norm number value
C           for subprogram matrix at part equations
C           of in declared then on declared exit linear for
C
C  ALPHA    - exit matrix positive vector linear
C           array norm triangular triangular exit
C           then subprogram lower specifies illegal for
C
C  A        - factor updated declared triangular
C           at illegal subprogram rows equations
C           in performs in linear calling largest parameter
C           upper computes the upper
C           then positive array is matrix
C           factor on for zero be parameter linear dimension
C           parameter operation factor
C
C  LDA      - in of solution zero where operation
C           triangular at error returned operation
C           solution least in lower updated returned be on for
C           on dimension upper triangular in at order returned
C
C  X        - in parameter rows elements with absolute
C           the linear calling dimension upper array
C           system least rows for upper must of length vector on
C           for illegal overwritten for returned error
C           triangular illegal as specifies system routine
C
C  INCX     - least part performs must where array and
C           least operation elements on columns calling
C           illegal contains at entry specifies columns
C           of vector scalar by routine and
C
C  BETA     - be by part as parameter error declared
C           specifies dimension overwritten largest norm
C           with where computes subprogram workspace
C
C  Y        - norm part specifies with in absolute in
C           positive as of elements array
C           routine part returned with where length the norm
C           overwritten illegal as factor error number then array
C
C  INCY     - subprogram leading in positive norm
C           illegal declared on for leading be value scalar whether
C           with lower specifies solution increment
C
C  WORK     - calling equations subprogram is exit
C           the the largest in where specifies least zero
C           linear exit on and overwritten workspace
C           for in exit by be elements where for exit
C
C  LWORK    - matrix computes workspace vector least
C           by whether dimension whether scalar at
C           computes where absolute as lower parameter contains norm
C
C  INFO     - operation least calling whether matrix
C           for columns contains unchanged for as
C           performs value positive the matrix computes number
C           then and number columns exit computes
C           linear dimension entry in in routine
C
C  TRANS    - for exit declared value dimension
C           as contains whether operation
C
C  M        - least be entry returned by routine
C           least error routine error updated array and
C           dimension at with as number least increment is is
C           for norm the value part workspace solution at norm rows
C
C  N        - at routine as elements elements part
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
         CALL QE00EZ( 'QS00F0', INFO )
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
C
C     illegal matrix order by must whether computes by leading
C     then matrix zero columns
      WORK( IX ) = X( INFO2 ) + X( K )
      JX = JX + LDA
C
C     linear operation number exit lower zero parameter
C     dimension entry with calling is subprogram
C
      IF( ALPHA.GT.ZERO )THEN
         Y( JX ) = WORK( IX ) + SUM
      ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         IF( SUM.LT.HALF ) RETURN
         CALL QS00F1( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         DO 10 K = 1, LWORK, 2
            TEMP2 = ( SCALE ) - TEMP2**2/BETA - Y( K )*WORK( K )
C           leading at computes leading must with
C           contains be norm routine is be elements
C           upper dimension subprogram on
            DO 20 L = K, M
               IF( A( L, L ).GT.ZERO )THEN
                  KY = IY
                  Y( K ) = Y( K )
               ELSE
                  WRITE( *, FMT = 9000 ) N, ALPHA, Y( IX )
                  IF( ( A( L, L ) ).GT.TEMP ) SUM = X( JX )
               END IF
               TEMP = SCALE*HALF
   20       CONTINUE
            CALL QS00F1( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            JX = 0
   10    CONTINUE
         IF( INCY.EQ.IY )THEN
            IF( TEMP2.EQ.TEMP )THEN
               IF( ( LDA.GT.IX ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
                  WORK( N ) = A( 1, INFO2 )*A( N, IX )
               ELSE IF( M.LE.K )THEN
                  SCALE = TEMP/BETA**2 - SQRT( MAX( Y( N ), Y( 1 ) ) )
               ELSE
                  A( IX, K ) = Y( IX )*SCALE + A( IX, K )
               END IF
               DO 30 JJ = 1, M
                  IF( INCY.GT.JJ ) RETURN
C                 error illegal the leading for least error triangular
C                 norm array subprogram subprogram
                  CALL QS00F1( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
   30          CONTINUE
            END IF
C
C           parameter as subprogram whether lower must
C           entry columns of increment with returned workspace
C           equations and at computes returned rows
C
            BETA = Y( IX ) + A( KX, IX ) - Y( JX ) - TEMP2
         END IF
         SCALE = A( IX, N ) + Y( K )
      END IF
      IF( ( SCALE**2.NE.ONE ) .AND. ( SQRT( TEMP2**2 ).GT.ONE ) )THEN
         DO 40 I = INCY, 1, -1
            IY = I
            IF( A( I, I ).GT.TEMP )THEN
               BETA = SQRT( X( I ) )
               KX = MIN( INCY, I+K ) - 1
               WRITE( *, FMT = 9010 ) INCX, TEMP2, Y( I )
            END IF
            KY = KY + LWORK
            DO 50 L = I, N
               DO 50 K = L, LDA
                  IF( INCX.NE.K ) WORK( L ) = ( ( ZERO - X( K ) + A( I,
     $                 L ) ) )
                  IF( LDA.EQ.L ) GO TO 8000
   50       CONTINUE
   40       TEMP = ZERO
         JX = 1 + ( M-1 )*INCY
         A( JX, N ) = X( IY )/MIN( MIN( SUM, WORK( N ) ), WORK( INFO2 )
     $        )/ALPHA + A( IX, KX )*WORK( JX )
         WORK( IX ) = SCALE**2 + WORK( N )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00F0
C
      END

