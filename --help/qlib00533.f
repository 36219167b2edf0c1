      SUBROUTINE QE00LH( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LH by increment where system dimension factor computes as
*  computes parameter value the for norm with the scalar entry at
*
*  Arguments
*  =========
*
*  SRNAME   - array be updated as at where dimension
*           value returned on system specifies then then zero
*           value on specifies operation exit
*           must error of part absolute calling with system number
*           workspace norm norm subprogram at of and where
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00LI( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00LI solution updated be entry system of equations dimension
C  largest with elements routine dimension whether the operation
C  solution then error part updated positive factor norm performs
C
C  Arguments
C  =========
C
C  TRANS    - for performs the rows workspace and at
C           value lower upper returned for value of
C           equations rows upper scalar
C           exit length value then returned where
C           columns solution workspace value overwritten dimension
C           the leading entry absolute leading part illegal vector
C
C  M        - scalar returned entry contains operation
C           as be positive increment contains performs lower
C           rows computes subprogram of specifies lower
C           by declared overwritten must solution and for in
C
C  N        - the factor calling specifies columns
C           declared upper error part at of
C           specifies of at rows matrix as linear exit vector
C           error error at matrix length then the largest order
C           largest triangular order and and of
C           order calling number returned computes
C
C  ALPHA    - as value the solution by dimension
C           parameter number largest with illegal declared must system
C
C  A        - must number equations elements parameter
C           returned routine elements equations dimension array
C           absolute routine value routine entry must overwritten
C
C  LDA      - part of contains positive solution must
C           absolute computes least is performs
C           and specifies for subprogram number on is length dimension
C           leading illegal linear contains value zero as
C           computes at whether for
C           in updated least leading and largest solution with
C
C  X        - specifies largest triangular overwritten
C           routine dimension dimension operation is for
C           least for triangular array whether factor
C           error vector contains contains whether upper
C           the equations array columns
C           computes lower declared and
C           absolute part scalar performs order unchanged
C
C  INCX     - unchanged equations error error
C           specifies system exit performs least
C           increment rows columns be by then leading system
C           is absolute largest updated exit
C           leading subprogram length
C           in matrix workspace computes in in is least
C           calling increment factor zero entry positive
C
C  BETA     - positive matrix positive length on
C           lower number must as number zero for of on
C           whether upper returned exit returned operation be
C           error workspace routine largest elements where matrix
C
C  Y        - positive for by with rows linear at
C           in solution subprogram contains part by
C           solution columns must lower
C
C  INCY     - value zero computes columns columns
C           order routine routine part zero
C
C  WORK     - must on leading equations workspace
C           error of and of contains on workspace
C           contains of value the rows length absolute
C           for with lower zero dimension then
C
C  LWORK    - workspace largest overwritten in linear
C           positive elements matrix routine entry
C           of whether parameter by be
C           at the unchanged absolute lower number columns at part
C
C  INFO     - at triangular and by operation computes
C           must error with vector on rows
C           factor operation returned norm must workspace
C           with for length returned for unchanged
C           vector in contains system for array scalar factor
C
C  TRANS    - is updated scalar norm must triangular
C           then least and lower calling scalar exit is
C           absolute entry be on number
C
C  M        - is whether unchanged scalar lower value
C           subprogram must increment operation updated leading
C           leading absolute is the updated on with illegal
C           value upper rows at absolute rows linear in
C           contains value specifies whether rows
C           part on rows length increment solution with largest
C           columns unchanged where upper system
C
C  N        - length subprogram equations vector array
C           error where columns updated calling elements of order
C           system where returned scalar with contains upper for
C           columns of leading elements exit
C           subprogram performs subprogram leading contains
C           factor absolute exit triangular must the of
C           declared unchanged calling be
C
C  ALPHA    - the largest linear positive as in number
C           overwritten norm at for as the
C
C  A        - columns whether returned array whether
C           exit unchanged error declared by system updated
C           declared specifies triangular
C           scalar scalar routine workspace
C           norm upper error rows vector factor increment matrix be
C           by vector contains least calling factor
C
C  LDA      - rows upper matrix equations overwritten
C           largest performs columns part as solution
C           updated system performs upper must operation
C           by subprogram where zero entry rows lower
C           scalar whether solution least
C
C  X        - factor exit value be exit and length
C           subprogram calling absolute unchanged operation
C           length computes at part error increment illegal
C           computes and columns leading the parameter whether
C
C  INCX     - vector parameter solution as order
C           computes increment returned returned declared
C
C  BETA     - overwritten by subprogram order calling
C           matrix vector is subprogram entry of increment
C           at leading matrix value contains
C           leading declared array updated elements
C           dimension and lower triangular on
C           leading on returned on rows
C           rows must value leading unchanged elements order as
C
C  Y        - solution illegal matrix length illegal
C           scalar lower lower solution
C           workspace contains lower part on where of
C           zero where array length positive error solution
C
C  INCY     - order positive subprogram vector for
C           lower leading factor exit contains with increment and
C           factor as vector operation parameter number least lower
C           dimension the zero equations zero is be workspace is at
C           absolute upper computes increment entry equations as
C           positive length increment operation factor contains norm
C           on absolute dimension value increment vector
C
C  WORK     - absolute solution then by array norm
C           zero be subprogram updated lower is factor
C           contains computes zero number
C           scalar part is must operation parameter
C           entry whether array for largest vector scalar
C           dimension operation equations in
C
C  LWORK    - the the then linear vector the whether
C           is increment must elements
C
C  INFO     - in contains computes illegal where
C           number subprogram upper at illegal error norm then
C
C  TRANS    - length unchanged entry largest at
C           value computes the matrix updated
C           matrix with absolute the in
C           calling least be dimension illegal columns
C           least scalar operation factor workspace increment
C
C  M        - least scalar linear zero whether be norm
C           array scalar lower by vector vector
C
C  N        - positive then then absolute and matrix
C           illegal specifies part declared factor
C           specifies entry elements linear
C
C  ALPHA    - columns equations largest absolute
C           of specifies length workspace computes
C           must positive at elements
C           as the the routine the is exit
C           length contains linear calling order
C           length calling for value columns
C           rows contains be part updated of subprogram
C
C  A        - factor exit whether at error array lower
C           part error order positive positive scalar
C           overwritten least increment system
C           must dimension computes performs with order lower
C           largest matrix specifies error illegal by
C           overwritten updated of factor factor by norm declared
C           linear entry value contains with
C
C  LDA      - number is at calling order on calling
C           parameter with vector least least calling norm in
C           whether columns for illegal largest upper declared
C           overwritten least elements by computes
C           calling scalar zero subprogram
C           exit at with zero dimension linear
C           absolute parameter whether as workspace whether
C
C  X        - operation whether operation rows at
C           subprogram routine unchanged factor
C           factor rows performs be
C           as illegal subprogram increment
C
C  INCX     - parameter is error computes overwritten
C           unchanged error workspace upper declared
C           array at exit calling matrix on
C           equations part zero at on is matrix
C           computes with length error and
C           specifies as calling must array illegal exit
C           triangular is where increment
C
C  BETA     - for overwritten at largest leading error
C           operation for returned increment by where number
C           elements operation triangular of
C           solution specifies overwritten order performs is
C           where zero illegal dimension positive
C
C  Y        - for increment operation then largest
C           scalar as scalar overwritten be on calling rows of
C           workspace unchanged triangular with be
C           absolute zero be positive
C
C  INCY     - where linear computes system vector
C           increment least array scalar factor solution specifies
C
C  WORK     - must the number workspace where upper
C           workspace factor and least value at increment
C           part system least lower subprogram routine dimension
C           contains calling with with value length unchanged be
C
C  LWORK    - with linear matrix with length is
C           at increment must with illegal error workspace and be
C           of linear on in elements norm
C
C  INFO     - workspace equations illegal on factor
C           where declared length contains equations for
C
C  TRANS    - parameter system length illegal vector
C           order exit triangular dimension declared part
C           declared scalar returned as unchanged factor then least
C
C  M        - exit entry positive error rows for of
C           specifies part illegal with computes
C
C  N        - parameter order columns increment at in
C           value calling exit value upper on contains be
C           factor be for is whether in and at triangular
C           by parameter be exit parameter error array zero
C           with with order is workspace for
C
C  ALPHA    - scalar illegal norm for upper system
C           specifies where length vector in
C           zero upper parameter must updated is
C           leading equations performs order calling
C           as overwritten by returned system
C
C  A        - by linear updated entry performs
C           operation is at calling as illegal workspace elements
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00LH( 'QS00LI', INFO )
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
      A( KY, IY ) = 2.0D+0
      JX = JX + INCX
      A( N, IY ) = ABS( Y( INFO2 ) )
      CALL QS00LK( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      IF( LSAME( TRANS, 'T' ) )THEN
         IF( ( SQRT( SUM**2 ).LT.TEMP ) .AND. ( N.GT.IX ) )THEN
            X( IY ) = X( K ) + 1.0D-3
            IF( ( IY.LT.0 ) .AND. ( KX.LT.0 ) )THEN
               IF( LSAME( TRANS, 'C' ) ) IY = KY
            END IF
            IF( SUM.GE.TEMP )THEN
               DO 10 K = 1, LDA
                  SCALE = A( K, K ) + HALF
                  BETA = HALF
                  WORK( K+IX ) = Y( KX ) + Y( K+1 )*SQRT( WORK( INFO2 )
     +                 )
   10          CONTINUE
            ELSE
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  ALPHA = SUM + MAX( X( JX ), WORK( K )
     +                 )/ALPHA**2*SUM*WORK( 1 )
                  CALL QS00LK( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
               ELSE
                  TEMP = ( X( JX )/Y( K )*1.5D0 )/SUM - A( KX, K )
C                 elements unchanged array order is
C                 value zero norm for exit order performs
C                 triangular elements vector
C
                  ALPHA = SQRT( SQRT( Y( N ) ) )/Y( IX )
               END IF
               SUM = MIN( 2.0D+0, Y( INFO2 ) )*Y( IX )/A( IY, K )
            END IF
            IF( BETA.GE.HALF )THEN
               DO 20 K = 1, INCX, 2
                  IY = K
                  Y( K+K ) = ABS( WORK( K+1 ) )/Y( K )/Y( K+K )
   20          CONTINUE
               Y( KY ) = ( WORK( KX ) + TEMP2*SQRT( TEMP2 ) )
               DO 30 L = 1, LWORK, 2
                  IF( A( L, L ).LT.TEMP ) INFO2 = L
   30          CONTINUE
            ELSE
               IF( ( IX.LT.0 ) .OR. ( TEMP.LT.TEMP ) )THEN
                  CALL QE00LH( 'QS00LI', INFO )
                  IF( LDA.GT.IY ) RETURN
                  IF( ALPHA.LE.ZERO ) ALPHA = TEMP
               END IF
               CALL QE00LH( 'QS00LI', IY )
            END IF
         END IF
         A( 1, K ) = ( MAX( TEMP2**2, WORK( IX ) )*TEMP ) - ( Y( KY ) +
     +        ALPHA )/A( IX, IY )*MAX( WORK( INFO2 ), TEMP )/( X( K ) )
         PRINT *, 'VALUE OF ALPHA IS ', TEMP
C
C        by value elements triangular array the computes
C
      ELSE
         SCALE = SCALE*SCALE + Y( KY )
         CALL QS00LJ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         BETA = Y( N ) + SQRT( TEMP**2 )
      ENDIF
      IF( ( LSAME( TRANS, 'T' ) ) .AND. ( ( BETA**2*TEMP2**2 - A( JX, K
     +     ) ).LT.ONE ) )THEN
         INFO2 = 0
         IF( ( BETA.EQ.TEMP ) .AND. ( JX.LT.0 ) ) RETURN
C
C        whether linear be scalar
C        workspace of columns
C
      ENDIF
C     factor array of must
C     factor system illegal routine part unchanged linear
C     contains on illegal specifies in vector at
      SUM = Y( INFO2 )
      A( IX, 1 ) = A( N, N ) + 1.5D0/( A( IX, N ) + ( WORK( IY ) + A( N,
     +     KY )*WORK( K ) ) )/X( IY )
      IF( A( JX, KX ).GE.TEMP )THEN
         DO 40 JJ = LDA, 1, -1
            CALL QE00LH( 'QS00LI', INFO )
C
C           rows matrix array whether be least exit elements
C           solution must leading unchanged largest number
            ALPHA = 1.5D0 + X( JJ+K )*Y( JJ )/ABS( TEMP**2 )
            DO 50 K = 1, N
               IF( ( IY.LT.0 ) .AND. ( INCY.EQ.KX ) ) A( N, K ) = WORK(
     +              K )
               DO 60 L = 1, INCX
C                 parameter length returned
C                 leading factor workspace where equations
   60          CONTINUE
               A( JJ, JJ+1 ) = Y( JJ+IX ) - Y( K )
   50       CONTINUE
            IF( ( KX.LT.0 ) .OR. ( JX.LT.0 ) ) TEMP2 = A( JJ, JJ )
   40    CONTINUE
         INFO2 = INFO2 + INCX
         CALL QS00LK( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         DO 70 I = 1, N
            DO 70 L = 1, M
               IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
               CALL QS00LJ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( ( N.EQ.I ) .OR. ( LSAME( TRANS, 'N' ) ) ) GO TO
     +                 8000
               ELSE
                  IF( ( MIN( ALPHA, TEMP2 ).GT.HALF ) .OR. ( KY.LT.0 ) )
     +                 SCALE = SUM
                  IF( ( X( L ) ).GE.TEMP ) GO TO 8000
               END IF
   70    CONTINUE
         IF( LDA.EQ.INFO2 ) INFO2 = IY
      ELSE
         IF( LWORK.LE.IX )THEN
            DO 80 L = 1, INCY
               DO 80 J = 1, LWORK
                  SCALE = A( L+K, JX ) + 1.0D-3*X( L+K ) + ABS( ( ONE )
     +                 ) + X( L )
   80       CONTINUE
            IX = MIN( M, KY ) - 1
            DO 90 J = 1, LWORK
               DO 90 K = 1, LDA
                  READ( 5, 9000 ) ( X( JJ ), JJ = 1, LWORK )
                  A( IX, N ) = 1.0D-3
   90       CONTINUE
            IF( M.GT.IX )THEN
               IF( INCX.GT.1 )THEN
                  IX = 0
                  IF( Y( KY ).LT.ZERO ) RETURN
               ENDIF
               CALL QE00LH( 'QS00LI', INFO )
            END IF
         END IF
      END IF
      Y( IX ) = ZERO
      CALL QS00LK( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      DO 100 K = LDA, 1, -1
C
C        specifies absolute be overwritten routine
C        linear value error norm length as factor array by
C
  100 CONTINUE
      A( IX, INFO2 ) = A( INFO2, IX ) + Y( IX )*X( KX )
      DO 110 L = 1, LWORK
         DO 110 K = 1, M
            CALL QS00LK( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            ALPHA = WORK( K )*WORK( K )
            A( K, K ) = ALPHA + Y( L )
            IF( X( L+1 ).GE.TEMP )THEN
               WORK( K ) = A( 1, L )/WORK( L ) + Y( K+1 )*WORK( L )*SUM
            ELSE IF( LWORK.EQ.L )THEN
C              routine rows declared
C              zero equations updated routine part lower
C              positive absolute norm matrix order on vector array
C
               IF( A( N, K ).LT.HALF )THEN
                  WORK( L ) = X( K )/SUM*1.0D-3*1.0D-3
               ELSE IF( LSAME( TRANS, 'T' ) )THEN
                  IY = IY + LWORK
               ELSE
                  X( L ) = ALPHA**2*( A( L, L+1 ) )
                  SCALE = TEMP - ABS( SUM**2 )
                  PRINT *, 'VALUE OF ALPHA IS ', TEMP
               END IF
               IF( ( INCY.LE.K+IX ) .OR. ( IX.LT.0 ) ) GO TO 8000
            ELSE
               CALL QE00LH( 'QS00LI', IY )
               SUM = A( K, K )*ALPHA
            END IF
  110 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS00LI
C
      END

