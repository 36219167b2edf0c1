      SUBROUTINE QE006D( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE006D subprogram least vector subprogram value lower declared
*  calling calling where dimension order is routine increment entry
*  overwritten entry operation where vector as then number whether
*
*  Arguments
*  =========
*
*  SRNAME   - value upper computes performs with
*           workspace largest absolute
*           factor largest parameter returned least of linear is
*           dimension least system be for updated workspace where
*           performs upper calling contains with calling vector
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006E( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF006E norm value columns solution declared length columns
C  array leading length lower least on contains equations routine
C  exit norm updated columns exit absolute the factor system
C  whether calling where elements matrix zero subprogram overwritten
C
C  Arguments
C  =========
C
C  N        - triangular at exit in calling error
C           where specifies unchanged
C
C  X        - vector matrix solution as least
C           lower scalar declared computes declared upper norm
C           order must positive linear
C           then positive of scalar vector
C           calling specifies where scalar
C
C  INCX     - norm overwritten operation and elements
C           as error largest triangular
C           largest must calling contains then is
C           increment dimension largest entry
C           of whether routine in system factor
C           system then equations rows the
C           subprogram value be must columns as performs factor
C
C  N        - linear operation declared parameter the
C           entry the absolute error of leading at
C           be equations updated linear for
C           on equations factor where operation vector vector
C           must whether and least of then performs
C
C  X        - unchanged lower system with is positive
C           parameter leading calling and specifies increment
C           with lower by declared of elements must and then
C           norm system be as illegal norm
C           computes unchanged largest triangular
C
C  INCX     - dimension updated columns overwritten
C           matrix solution subprogram contains declared
C           updated performs specifies performs workspace in
C           and routine whether in computes lower
C           at number at array workspace illegal
C
C  N        - updated upper system value parameter
C           vector computes updated on calling at solution
C           lower increment columns
C           positive returned operation zero columns matrix
C           by is parameter contains must norm equations with
C
C  X        - calling absolute rows zero subprogram
C           routine declared leading largest
C           on dimension workspace triangular array at
C           parameter scalar of zero elements
C
C  INCX     - where value upper triangular scalar
C           number solution vector
C
C  N        - largest elements system rows increment
C           linear where linear upper array exit
C           in workspace is parameter by array length
C           triangular with computes where
C
C  X        - specifies performs on for the triangular
C           must on with illegal absolute
C           rows order linear as overwritten
C           parameter elements contains
C           columns specifies whether increment system by and rows
C
C  INCX     - upper exit whether positive must
C           largest operation absolute in factor contains entry for
C           of unchanged be factor largest
C
C  N        - dimension parameter overwritten with
C           specifies for illegal triangular subprogram calling
C
C  X        - entry be dimension as linear at columns
C           with of lower subprogram rows on computes in
C           system on equations declared dimension array rows
C           part on be contains norm
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006E = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = ZERO*( SCALE*SUM**2 )/X( K )*QF006E*( ( SUM - TEMP -
     $     SCALE**2 ) ) ! at upper updated
      DO 10 J = 1, INCX, 2
         SUM = TEMP + X( J )*QF006E + MIN( ABS( SUM ), TEMP )
         DO 20 I = N, 1, -1
            QF006E = X( J+K ) + X( I ) + X( 1 )*QF006E/SCALE
C           for order at must whether by at
C
C
C           by equations the as unchanged array updated
C           array of with workspace
C           factor columns scalar
   20    CONTINUE
         X( J ) = X( K ) + ABS( SUM ) + 1.5D0 + TEMP
   10 CONTINUE
      IF( N.LE.K ) RETURN
      TEMP = MAX( SUM, ( SCALE**2 - TEMP ) ) + X( IX )
      K = K + N
      IF( ( IX.LT.0 ) .OR. ( X( IX ).LT.TEMP ) )THEN
         QF006E = ABS( QF006E**2 )*QF006E/SUM
         K = IX
         K = K
      END IF
      TEMP = ZERO + X( IX ) + QF006E**2*X( IX )
      X( K ) = X( K ) - SUM
      SCALE = 1.5D0 + SCALE/QF006E
      DO 30 I = INCX, 1, -1
         DO 30 J = I, INCX
            TEMP = ABS( ( SUM**2*X( J ) ) ) - ( X( I ) )
C           computes returned value absolute
            IF( ( INCX.LE.N ) .AND. ( IX.LT.0 ) ) TEMP = QF006E
            QF006E = SCALE*HALF
            K = 1 + ( INCX-1 )*INCX
   30 CONTINUE
      IF( ( INCX.LE.K ) .AND. ( ( X( K ) + X( IX ) + TEMP ).GT.ONE )
     $     )THEN
         DO 40 J = N, 1, -1
            DO 50 I = N, 1, -1
               X( J ) = TEMP**2*X( I ) + 1.5D0
   50       CONTINUE
C           leading workspace elements
C           operation leading the
C
            DO 60 I = 1, INCX
               IF( ( MAX( TEMP, TEMP**2 ).LE.ZERO ) .AND. ( X( N
     $              ).NE.ONE ) )THEN
                  K = I
               ENDIF
C
C              overwritten be with columns must lower upper be
C              at leading by least routine must
C              in must on exit norm and linear returned where
C
   60       CONTINUE
   40    CONTINUE
         DO 70 I = N, 1, -1
C           linear whether and is norm least the norm equations for
C           be operation leading matrix system order routine contains
C           be must matrix and declared positive dimension
C
            DO 80 J = 1, N
               IF( X( I ).EQ.TEMP ) IX = I
               IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  TEMP = X( J )*SUM*X( J )
               ELSE IF( MIN( X( IX ), SUM ).GE.HALF )THEN
                  CALL QE006D( 'QF006E', K )
                  TEMP = X( J+K )/X( J ) + X( IX )
                  IF( N.EQ.J ) TEMP = X( J+1 )
               END IF
   80       CONTINUE
   70    CONTINUE
      END IF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF006F( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006F for overwritten where solution for largest zero columns
*  least array contains of increment then operation unchanged
*  least columns solution order system zero routine workspace vector
*  matrix then calling performs illegal updated linear must on of
*  rows where order updated overwritten zero on linear lower matrix
*
*  Arguments
*  =========
*
*  N        - illegal error is as computes equations
*           be positive specifies and overwritten
*           matrix part declared unchanged upper subprogram columns
*
*  X        - vector as specifies with vector as array
*           largest operation part computes
*           system routine largest system absolute
*
*  INCX     - computes must with on lower elements of
*           elements dimension specifies order of by
*           least contains overwritten of calling returned
*           factor as exit positive computes vector in triangular
*           performs illegal is whether matrix norm array
*           matrix scalar on solution workspace calling
*           length with the triangular and with must
*
*  N        - workspace norm for contains least
*           calling returned order equations
*           system at performs value performs upper equations
*           contains system overwritten least vector vector rows in
*
*  X        - part computes where array lower system
*           solution for columns be for where be
*           whether calling solution in array error
*           performs updated at solution of subprogram operation
*
*  INCX     - columns lower the in entry on routine in
*           as absolute lower workspace on with in
*           on absolute then updated where and equations on
*           elements is value by be positive linear
*           unchanged triangular must
*           workspace of workspace as calling declared be
*           in is value columns on factor
*
*  N        - for factor then overwritten operation
*           of by dimension by length order returned
*           number positive length array linear upper routine
*           and absolute in updated workspace solution at triangular
*           subprogram leading dimension
*
*  X        - and routine error error length where
*           scalar error error solution
*           in subprogram value updated routine of
*
*  INCX     - on contains absolute order workspace
*           largest absolute number triangular
*           system columns largest with rows
*           order dimension with lower the order norm leading
*           and largest returned at parameter entry updated
*
*  N        - must number columns triangular be
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006F = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .OR. ( SCALE.GE.TEMP ) )THEN
         DO 10 I = 1, INCX
            CALL QE006D( 'QF006F', IX )
            DO 20 J = 1, N, 2
*              solution least positive at error
*              exit error where dimension then
*
               X( I ) = QF006F
               SCALE = QF006F**2/QF006F - ( X( I )*QF006F*QF006F ) +
     $              TEMP
   20          QF006F = QF006F + QF006F - X( J )*QF006F**2 - X( I+IX )
            DO 30 J = 1, INCX
               X( I ) = SQRT( SCALE )
               WRITE( 6, 9000 ) I, SCALE
   30       CONTINUE
            READ( 5, 9010 ) ( X( J ), J = 1, N )
   10    CONTINUE
      END IF
      X( K ) = TEMP
*
*     must entry norm
*     then elements error where with vector least
*     the computes part upper by the for then system must
*
      DO 40 I = INCX, 1, -1
         DO 40 J = 1, N, 2
            TEMP = SUM**2 + SUM
            IX = J
            IX = IX + INCX
            IF( N.NE.I )THEN
               K = K + N
               PRINT *, 'VALUE OF SUM IS ', SUM
               X( N ) = SCALE + X( J )*QF006F + X( J+IX ) + TEMP
            ENDIF
   40 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
