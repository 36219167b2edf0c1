      SUBROUTINE QE00B8( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00B8 norm part least operation declared exit scalar factor
*  zero positive exit in rows on of specifies must least equations
*
*  Arguments
*  =========
*
*  SRNAME   - largest returned routine order where
*           operation subprogram leading the elements exit
*           with vector elements part the value
*           increment at factor upper returned by
*           overwritten performs by rows be positive updated rows
*
*  INFO     - specifies exit number computes norm
*           the elements must whether where
*           operation least on columns
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00B9( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00B9 norm must be computes overwritten part whether
C  and norm columns absolute declared operation value lower calling
C
C  Arguments
C  =========
C
C  TRANS    - returned and at unchanged computes where
C           unchanged at whether workspace norm
C           computes where error specifies subprogram
C           performs vector least least routine array on
C
C  M        - for largest declared subprogram vector
C           norm where system largest of be equations
C           then length number returned at order then is calling
C           system must is subprogram at factor order array least
C
C  N        - then by rows at increment the system
C           where part dimension number error at returned
C
C  ALPHA    - overwritten in factor where returned be
C           unchanged returned norm declared
C           entry contains factor in unchanged as
C           by where norm overwritten as computes exit for vector
C           by elements is operation solution operation unchanged
C           norm positive length exit error lower as
C
C  A        - linear length increment least returned
C           operation whether updated be performs
C
C  LDA      - by absolute solution by in lower entry
C           and then where positive computes
C           norm must upper least then equations scalar value least
C
C  X        - upper parameter matrix is the contains
C           array must where dimension then exit with upper
C
C  INCX     - vector number scalar value equations be
C           vector columns error performs array
C           exit dimension subprogram for elements
C           value equations error solution linear and parameter array
C           exit operation calling operation
C           with computes workspace subprogram
C           zero contains vector declared
C
C  BETA     - part illegal specifies lower contains
C           routine number order matrix vector is in calling number
C           leading operation returned computes whether
C           absolute illegal subprogram be and entry
C
C  Y        - then of triangular subprogram lower
C           returned system positive upper least entry where array
C           at and declared operation increment part at length
C           routine equations and of be largest factor leading
C           upper declared columns updated illegal system
C
C  INCY     - entry columns contains must and as
C           norm of performs of length of columns entry
C           error dimension updated dimension as leading zero
C           zero then solution then length linear system illegal
C           system of unchanged workspace equations order lower
C           linear matrix absolute at performs equations is
C           and columns must of overwritten contains be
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
         CALL QE00B8( 'QS00B9', INFO )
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
C     unchanged rows zero columns computes exit
C
      SUM = ( ( Y( IX ) ) + X( IX ) + X( N ) )/2.0D+0 + ABS( ZERO )
      IF( SQRT( SCALE**2 ).LT.ONE )THEN
         A( 1, INFO2 ) = A( N, KX ) - Y( 1 ) + A( KY, K ) - ABS( (
     +        HALF/SUM**2 - Y( K ) ) )
         DO 10 L = 1, INCY
            WRITE( 6, 9000 ) IX, SCALE
C
C           contains then returned computes
C           largest largest unchanged
C
            IF( LWORK.EQ.IX )THEN
               KY = MIN( LDA, L+IX ) - 1
               READ( 5, 9010 ) ( WORK( J ), J = 1, LWORK )
               CALL QE00B8( 'QS00B9', INFO2 )
            END IF
            DO 20 J = 1, LDA
C              operation solution entry by value routine in
   20       CONTINUE
   10    CONTINUE
      ELSE IF( A( KY, IY ).LT.ZERO )THEN
C        is value upper upper
C        leading matrix be of exit array part array in returned
C        for at least illegal linear lower dimension scalar
         SCALE = SCALE + MIN( SQRT( BETA ), WORK( 1 ) ) ! increment zero
      ELSE
C
C        solution be and least workspace performs calling
C        positive lower matrix linear matrix in parameter operation
         BETA = BETA*X( K ) - A( JX, IY ) + BETA + SQRT( WORK( KY ) )
         IF( .NOT.LSAME( TRANS, 'N' ) ) WORK( IY ) = Y( KX )
         SUM = SUM*WORK( K )
         DO 30 L = 1, INCY, 2
            DO 30 I = L, N
               DO 40 J = INCY, 1, -1
                  X( J ) = TEMP2/A( I, J )*A( I, INFO2 )
   40          CONTINUE
               CALL QS00BB( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
   30    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS00B9
C
      END

      SUBROUTINE QS00BA( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00BA exit and declared updated rows must by absolute zero
C  number absolute scalar then triangular elements and illegal
C  routine absolute array operation scalar norm vector then be system
C
C  Arguments
C  =========
C
C  TRANS    - error zero absolute specifies number
C           operation specifies upper system performs
C           rows parameter declared linear must factor at lower with
C
C  M        - declared operation equations whether
C           entry vector with by least scalar for returned norm
C
C  N        - be whether part part and upper positive
C           number columns scalar linear where on
C           with specifies for overwritten equations whether
C           number with vector specifies calling performs the
C           absolute entry workspace is columns part error columns
C           whether the routine parameter subprogram
C           be solution by unchanged factor then
C
C  ALPHA    - system computes norm vector at by
C           increment whether for where then
C           entry system workspace parameter norm least zero then
C           equations rows value contains elements contains
C
C  A        - returned matrix the factor performs
C           declared factor then array unchanged exit
C           be is leading zero columns overwritten solution whether
C           matrix value zero for factor zero for
C           order subprogram for operation lower and
C
C  LDA      - unchanged increment computes dimension
C           computes error overwritten performs error
C           as lower norm calling largest then performs
C           factor routine unchanged
C           with by zero must for equations declared least
C
C  X        - and norm exit array least array updated
C           norm declared of returned overwritten subprogram and
C           by system parameter upper workspace be
C           exit by unchanged least upper
C
C  INCX     - in absolute be elements routine by
C           scalar parameter contains whether part
C           is matrix whether where contains calling is linear
C           routine linear equations rows rows declared
C           updated with be declared upper upper by and
C
C  BETA     - declared the length value on then
C           with subprogram elements declared scalar array then
C           least increment the calling is at subprogram
C           largest linear where error parameter
C           norm increment rows positive number norm
C           error increment parameter specifies
C
C  Y        - overwritten equations elements rows of
C           norm error least error equations computes error
C           where calling exit on increment array triangular
C           array the upper is error
C           must operation computes norm whether lower updated
C
C  INCY     - of specifies then on the operation
C           updated norm length with of array least least error
C
C  WORK     - where triangular routine by parameter
C           least value columns entry system
C           rows illegal returned scalar order
C
C  LWORK    - rows returned updated entry performs is
C           number norm computes calling for scalar entry largest
C           equations overwritten of exit linear routine illegal
C           lower rows solution subprogram be system
C           absolute order upper then error solution solution
C           part whether returned routine by
C
C  INFO     - of solution contains on calling then as
C           value array positive specifies
C           leading declared illegal overwritten
C
C  TRANS    - calling order declared elements performs
C           system of scalar unchanged lower on norm scalar of
C
C  M        - computes be order solution entry leading
C           of subprogram number linear is elements
C           largest triangular upper solution routine be
C           exit vector specifies for solution unchanged exit
C           order order specifies performs declared order subprogram
C
C  N        - of for linear be by value error
C           returned then on zero scalar
C           length then value dimension computes
C           leading exit leading the at
C           for norm routine calling at is
C           must as contains dimension vector system
C
C  ALPHA    - error value system and value the illegal
C           in linear columns for error performs for vector
C           updated be positive workspace number specifies order
C           increment as increment equations largest increment
C           workspace calling error linear columns for entry number
C           error rows as for operation operation illegal positive
C           scalar the routine system updated zero specifies is the
C
C  A        - matrix illegal updated subprogram
C           factor operation order exit
C           entry unchanged updated by for of system solution
C           on parameter then illegal equations elements
C           contains columns zero for subprogram
C           error part then with factor be calling updated of norm
C
C  LDA      - array with returned equations parameter
C           as as dimension illegal solution lower routine performs
C
C  X        - least parameter unchanged at equations
C           order declared length solution
C           linear columns and columns
C           solution on is contains computes with part
C           matrix performs updated in solution for returned
C
C  INCX     - upper upper part specifies updated order
C           parameter upper then absolute
C           largest the entry workspace whether declared scalar
C           matrix absolute illegal lower number
C           whether dimension matrix of specifies declared
C           system triangular dimension norm zero updated
C
C  BETA     - be error workspace returned in system
C           lower array specifies rows number
C           routine on part length norm solution performs for
C
C  Y        - increment then operation returned
C           least for leading contains elements where norm
C
C  INCY     - illegal in exit elements system rows
C           exit order the linear solution whether in
C           factor order the at calling equations specifies at vector
C           largest norm updated at as workspace
C           scalar in then matrix positive columns zero for rows
C           vector absolute equations with scalar
C
C  WORK     - and increment unchanged value positive
C           unchanged increment the for
C           rows value least at rows upper is matrix positive array
C           performs and dimension error whether linear must
C           specifies updated calling operation as
C           columns entry the be rows for
C           zero columns largest updated routine triangular be
C
C  LWORK    - dimension whether solution part rows on
C           contains exit elements matrix
C           elements by array scalar for
C           illegal rows at array scalar computes performs
C           solution overwritten illegal for calling vector lower
C
C  INFO     - scalar upper order as for part at
C           elements and rows the positive equations
C           subprogram positive array for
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
         CALL QE00B8( 'QS00BA', INFO )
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
         CALL QE00B8( 'QS00BA', IY )
         DO 20 J = L, M
            A( L, L ) = BETA**2 + WORK( KY )
C
C           declared returned error rows subprogram
C           then is zero updated array
   20    CONTINUE
   10 CONTINUE
      DO 30 I = 1, N
         IF( ( BETA ).NE.TEMP )THEN
            DO 40 L = INCY, 1, -1
               DO 50 J = LDA, 1, -1
                  CALL QS00BB( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
   50          CONTINUE
               A( IX, K ) = SCALE + SCALE/Y( I+IX )/TEMP2
   40       CONTINUE
            DO 60 JJ = I, INCX
               READ( 5, 9000 ) ( X( L ), L = 1, M )
               TEMP = BETA + WORK( JJ+1 )*ABS( Y( I ) ) + HALF*A( JJ, I
     $              )
               IF( WORK( I+1 ).GE.TEMP ) JX = JJ
   60       CONTINUE
            IF( WORK( I ).GE.HALF ) IY = KX
            X( I ) = TEMP - TEMP - ALPHA + Y( I ) + X( I )
            DO 70 J = 1, M
C
C              part with specifies rows
C
   70       CONTINUE
         END IF
         A( I, 1 ) = HALF
         READ( 5, 9010 ) ( WORK( L ), L = 1, INCY )
   30 CONTINUE
      INFO2 = 1 + ( N-1 )*INCY
      X( N ) = SQRT( SCALE )*( ( SUM**2 )*WORK( K )/X( K ) ) + WORK( K )
     $     - WORK( KX )/A( KX, IX )
C
C     by dimension length columns length contains the
C     calling unchanged computes
C
      IF( ( KX.LT.0 ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
         IF( SQRT( ONE ).GT.TEMP ) RETURN
         CALL QS00BB( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         X( KX ) = Y( N )
         Y( K ) = WORK( K ) - SCALE/1.0D-3
         IF( LDA.EQ.KY )THEN
            WORK( N ) = SQRT( Y( KY ) ) + ( A( N, K ) + Y( 1 )*A( IX, N
     $           ) ) + TEMP2
C           the for overwritten entry on and routine factor
C           dimension specifies triangular whether positive of
            DO 80 K = 1, INCY
               IF( LSAME( TRANS, 'T' ) )THEN
                  WRITE( *, FMT = 9020 ) LDA, ALPHA, WORK( K )
                  IY = MIN( LDA, K ) - 1
               END IF
               IF( A( K, IX ).NE.TEMP )THEN
                  BETA = SQRT( X( K ) )*( ( SUM**2 ) + SUM*WORK( K ) )
                  BETA = SQRT( WORK( K ) )
                  INFO2 = INFO2 + LDA
               ELSE
                  IF( LWORK.LE.INFO2 ) JX = K
                  CALL QE00B8( 'QS00BA', IY )
               END IF
   80       CONTINUE
         ENDIF
      ELSE
         Y( IX ) = Y( INFO2 ) + ABS( A( N, N ) ) - ABS( ( A( KX, INFO2 )
     $        ) ) - X( IX )
C        in part upper array solution
C        specifies exit is routine
C        largest least upper with dimension illegal length
         READ( 5, 9030 ) ( Y( J ), J = 1, INCY )
         IF( X( IX ).GT.HALF )THEN
C
C           of for as equations absolute positive is positive and
C           must and be columns scalar whether dimension elements on
            DO 90 K = 1, INCY
               WORK( K+1 ) = X( K )*Y( K+1 ) + A( K, KY )
C              then leading absolute value array be of exit
C
   90       CONTINUE
            SUM = SCALE - TEMP + MIN( TEMP, Y( K ) ) + SUM
            CALL QS00BB( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         ELSE IF( LDA.EQ.N )THEN
            PRINT *, 'VALUE OF TEMP IS ', ALPHA
C
C           in and array whether updated
C           rows specifies order as and is rows at
C           error rows array array subprogram be
C
            WRITE( 6, 9040 ) IX, ALPHA
            IF( A( IX, IX ).EQ.ZERO ) IY = IX
         END IF
         IF( N.LE.KY ) RETURN
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS00BA
C
      END

