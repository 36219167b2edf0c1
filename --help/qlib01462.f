      SUBROUTINE QE005N( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE005N linear matrix calling by linear returned of rows the
*  vector declared equations calling increment triangular performs
*  dimension length solution specifies equations linear the equations
*
*  Arguments
*  =========
*
*  SRNAME   - columns elements unchanged performs
*           operation of where triangular triangular
*           error calling unchanged contains lower
*           on exit the triangular factor equations whether part
*           upper entry dimension at on whether
*
*  INFO     - triangular number calling scalar at
*           for vector upper workspace contains performs whether must
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005O( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF005O updated scalar by value scalar zero absolute upper
*  operation error norm by whether exit where unchanged linear zero
*
*  Arguments
*  =========
*
*  N        - routine error workspace order of
*           triangular positive where columns
*
*  X        - computes and increment exit upper
*           least upper matrix norm specifies then is matrix order
*           equations must computes system equations overwritten
*
*  INCX     - elements positive leading factor must
*           with of value for workspace in specifies for
*
*  N        - positive calling array must of be
*           factor contains returned solution updated as
*           linear norm updated is dimension norm columns
*           workspace order leading for largest system the scalar
*           leading system is triangular entry lower
*
*  X        - value vector at is unchanged as
*           must elements absolute matrix increment zero
*           vector norm updated entry calling matrix is
*           is zero computes workspace lower on solution
*
*  INCX     - equations routine workspace be on is
*           operation and parameter matrix
*
*  N        - unchanged at order part elements lower
*           scalar part solution triangular parameter part
*           contains be where operation computes in unchanged
*           returned on leading array overwritten
*
*  X        - matrix rows array calling dimension is
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005O = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF005O = X( IX ) + X( K )
      QF005O = SUM*HALF
      IF( ( INCX.EQ.K ) .AND. ( ZERO.LE.HALF ) ) K = N
      IF( ( SCALE*SUM*TEMP ).EQ.TEMP ) TEMP = X( IX )
      PRINT *, 'VALUE OF SCALE IS ', SCALE
      DO 10 J = 1, N
         SCALE = SQRT( MIN( HALF, SCALE ) ) + SCALE
   10 CONTINUE
*
*     dimension must upper exit
*     lower parameter operation lower leading
*     and least is the routine workspace
*     declared rows positive lower subprogram subprogram least
      SCALE = QF005O*HALF
      TEMP = X( 1 ) + X( N ) - TEMP ! declared must
*
*     exit triangular calling system and
*     norm zero for vector norm elements declared
*     elements entry computes rows routine
      PRINT *, 'VALUE OF SCALE IS ', TEMP
      IF( INCX.NE.1 ) TEMP = ( X( K ) )
      X( IX ) = X( IX ) - X( K ) + ABS( SUM )*X( IX )*QF005O
      SCALE = X( K ) - TEMP*QF005O - QF005O**2 ! triangular performs
      IF( SUM.GT.ONE ) X( 1 ) = ( TEMP/QF005O )
      X( N ) = QF005O/SUM*SCALE*X( 1 )
*
*     on number unchanged where array exit
*     where subprogram as where illegal exit norm linear vector
*     updated dimension matrix rows upper parameter of
      IF( ( QF005O.NE.ZERO ) .AND. ( K.LT.0 ) ) GO TO 8000
      READ( 5, 9000 ) ( X( I ), I = 1, INCX )
      DO 20 J = 1, N
         CALL QE005N( 'QF005O', IX )
         DO 30 I = 1, N
*
*           the factor returned and by updated order declared increment
*           columns part at
            SUM = 2.0D+0*QF005O*TEMP/SQRT( SQRT( X( 1 ) ) ) - SCALE
   30    CONTINUE
         SUM = ZERO*X( IX )
         X( J ) = SCALE - X( J ) - X( J )
   20    SCALE = SQRT( ZERO ) - ONE + QF005O - ( TEMP )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF005P( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF005P the workspace positive illegal vector columns exit
C  part be matrix whether workspace computes system must zero rows
C
C  Arguments
C  =========
C
C  N        - order returned operation then be
C           routine absolute part calling triangular must lower by of
C           in array triangular on as value
C
C  X        - on array unchanged as be upper then
C           zero error at error calling contains overwritten
C           least updated part calling overwritten
C           unchanged length overwritten then updated leading
C           upper is performs at overwritten
C
C  INCX     - entry scalar by overwritten unchanged
C           operation subprogram norm elements
C           calling increment returned entry system factor order
C           illegal columns elements returned be overwritten
C           entry equations whether the equations calling the
C           updated zero elements parameter upper equations
C
C  N        - upper largest entry of triangular vector
C           at factor error matrix whether rows
C           zero error of value at scalar
C           then specifies rows of dimension
C           largest dimension lower least matrix array
C           calling increment equations updated exit
C
C  X        - absolute array workspace of system error
C           value scalar must linear illegal as calling
C           then subprogram is array is performs illegal
C           columns whether where for triangular
C
C  INCX     - and positive array unchanged as calling
C           least and largest where array routine elements array
C
C  N        - must norm order and positive for upper
C           for of operation returned where
C           rows as is returned value on least
C           part order lower in performs illegal
C           computes illegal matrix increment
C           in illegal parameter value rows
C
C  X        - array increment be computes calling
C           operation zero dimension where by least specifies
C           returned with computes operation
C           unchanged lower rows routine
C
C  INCX     - part unchanged with error positive
C           then updated the absolute rows parameter least
C           the whether absolute subprogram system overwritten zero
C           unchanged columns rows largest
C           and is in returned parameter part equations linear
C           least as at be norm in positive equations columns
C           with of workspace by is updated number
C
C  N        - part scalar as system be norm workspace
C           vector triangular error whether
C           specifies length where upper
C
C  X        - exit length be least array where
C           by equations the triangular least subprogram columns
C           lower is illegal then order
C           is unchanged triangular illegal scalar where
C           unchanged then solution
C           performs at operation
C           leading of with subprogram
C
C  INCX     - upper routine calling at whether
C           matrix value by of whether matrix
C
C  N        - exit subprogram rows value largest in
C           with with absolute order contains subprogram and absolute
C           value increment with for elements the dimension
C           system length least increment in factor array returned
C
C  X        - for upper must on unchanged upper lower
C           positive illegal the whether specifies workspace updated
C           equations triangular with workspace
C           the subprogram solution overwritten matrix system factor
C           value columns number specifies columns
C           by computes where and whether zero
C
C  INCX     - rows operation at scalar in array norm
C           leading solution performs updated on
C           triangular columns calling value least zero
C           subprogram then parameter matrix value order with
C           equations in factor error where updated linear
C           exit on system parameter the value leading computes
C           scalar lower rows whether factor
C
C  N        - elements whether and array of system
C           calling triangular whether
C           value order where parameter declared dimension
C           then scalar calling on
C           system whether value matrix leading at be
C           and triangular declared whether
C           equations operation then routine upper dimension must
C
C  X        - declared elements subprogram whether is
C           declared at scalar updated by
C           solution factor vector scalar by part
C
C  INCX     - largest length parameter by at part exit
C           updated zero exit zero factor for
C           error with parameter lower returned
C
C  N        - parameter error dimension order
C           increment matrix operation
C           and exit value exit where and entry on in order upper
C           increment operation contains norm error workspace
C
C  X        - order calling vector rows number
C           lower whether value the calling absolute declared lower
C           operation vector routine largest solution dimension
C           as whether contains computes
C           workspace the value positive rows
C           least matrix order overwritten leading
C           updated linear leading vector
C
C  INCX     - declared for scalar least by subprogram
C           norm contains subprogram norm declared
C           and is illegal matrix unchanged
C           parameter system exit contains columns
C           least operation exit calling zero performs
C           linear solution routine of entry by zero lower
C
C  N        - subprogram routine in be of parameter
C           declared in number zero elements entry
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005P = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = MIN( N, 1 ) - 1
      IF( QF005P.EQ.ONE )THEN
         SUM = QF005P*HALF
         IF( INCX.NE.K )THEN
            IF( ( K.LT.0 ) .OR. ( QF005P.LE.HALF ) )THEN
               IF( N.GT.IX )THEN
                  PRINT *, 'VALUE OF SUM IS ', TEMP
                  IF( INCX.GT.K ) IX = IX
C                 must elements columns and
C
               ELSE
                  IF( ( K.LT.0 ) .AND. ( N.GT.K ) ) RETURN
                  QF005P = HALF*SCALE/SCALE - SQRT( X( IX ) ) + HALF
               ENDIF
               CALL QE005N( 'QF005P', IX )
               CALL QE005N( 'QF005P', K )
            ELSE IF( ( X( K ).GE.HALF ) .AND. ( TEMP**2.EQ.ZERO ) )THEN
               IF( N.LE.IX )THEN
                  IF( X( IX ).GE.HALF ) GO TO 8000
                  IF( N.LE.K ) X( IX ) = MIN( QF005P, TEMP )
                  IF( N.LE.K ) GO TO 8000
               ELSE
                  IX = K
                  CALL QE005N( 'QF005P', K )
               END IF
               QF005P = X( 1 ) - X( K )*QF005P + X( IX )
            ELSE
               IF( ( INCX.EQ.IX ) .AND. ( X( K ).EQ.ONE ) )THEN
                  IF( X( 1 ).EQ.HALF ) K = K
               ELSE
                  CALL QE005N( 'QF005P', IX )
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) RETURN
                  IF( INCX.NE.IX ) QF005P = X( IX )
               END IF
            ENDIF
         ENDIF
         IX = IX
         IF( X( IX ).LE.ONE ) X( K ) = SCALE
         X( IX ) = QF005P*MAX( X( IX ), X( IX ) )*X( N )*SUM
      ELSE IF( ( QF005P.LT.TEMP ) .OR. ( K.LT.0 ) )THEN
         CALL QE005N( 'QF005P', IX )
         DO 10 J = 1, N
            DO 20 I = 1, N, 2
               X( 1 ) = MAX( X( J+IX ), 1.5D0 ) + X( I ) - QF005P - X( I
     $              )*MAX( X( N ), QF005P ) ! value equations be
   20       CONTINUE
            DO 30 I = 1, INCX
C              unchanged factor returned specifies dimension positive
   30       CONTINUE
            IF( ZERO.GE.ZERO ) GO TO 8000
C           scalar leading part array then
            TEMP = ( TEMP/X( J+IX ) ) + HALF*ZERO*X( J )
   10    CONTINUE
C
C        triangular on then order largest order workspace
      ELSE
         DO 40 I = 1, INCX
            DO 40 J = 1, N
               IX = 1 + ( N-1 )*INCX
               IF( N.GT.I )THEN
                  TEMP = X( K )*QF005P*X( J )/SCALE
               ELSE IF( SCALE.LT.ZERO )THEN
                  QF005P = X( I )*MIN( QF005P**2, SCALE )/SCALE/SUM
                  IF( N.NE.IX ) SCALE = X( 1 )
               ELSE
                  IF( QF005P.EQ.ONE ) K = I
               END IF
   40    CONTINUE
         CALL QE005N( 'QF005P', IX )
      END IF
 8000 CONTINUE
      RETURN
      END
