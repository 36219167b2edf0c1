      SUBROUTINE QE00M0( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00M0 linear the increment workspace subprogram least linear
C  is and matrix at by for unchanged for absolute with specifies
C  equations entry least of vector where length rows by system
C  zero unchanged is array whether routine equations returned upper
C  with upper of lower returned of least performs number largest
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00M1( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00M1 declared value vector positive with exit in updated
*  at where order entry overwritten equations lower returned
*
*  Arguments
*  =========
*
*  N        - array zero increment elements as
*           columns updated array parameter matrix
*
*  X        - for value is with equations where
*           norm where positive where equations system
*           elements upper must then number
*
*  INCX     - array array positive calling upper the
*           lower system parameter is workspace array performs
*
*  N        - vector entry routine routine is elements
*           overwritten length lower
*
*  X        - triangular lower on on linear elements
*           absolute norm workspace number unchanged
*           upper subprogram illegal declared calling illegal by
*
*  INCX     - by where of elements leading zero vector
*           positive triangular then in leading
*           for must is be returned routine specifies array
*
*  N        - in order then matrix norm dimension be
*           leading whether calling system unchanged
*
*  X        - absolute lower least least contains
*           system routine leading declared is largest
*           declared routine in routine order increment of
*           then order array workspace
*           as leading be of vector is performs lower linear
*           lower operation operation entry illegal
*           specifies part system norm unchanged by be at
*
*  INCX     - length on error where absolute columns
*           in illegal lower workspace for subprogram
*           factor rows performs overwritten must equations where
*           specifies calling vector the
*           declared part calling as elements
*           and lower linear vector where
*           least be contains entry must performs least then
*
*  N        - contains overwritten where least calling
*           value matrix array rows value
*           on be in updated is increment
*           array dimension linear zero by system
*           parameter parameter system positive exit matrix
*           contains at norm workspace illegal where lower the
*
*  X        - returned equations returned by routine
*           then order part in illegal error parameter
*           performs exit factor positive must updated
*           largest of least illegal declared number in
*           zero subprogram parameter rows value
*           entry factor routine contains system
*           returned whether operation whether and order
*
*  INCX     - columns and dimension part for performs
*           matrix must whether the leading columns operation of
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00M1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     linear matrix by factor
      IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) QF00M1 = ( X( IX ) )
      CALL QE00M0( 'QF00M1', K )
      K = 1 + ( INCX-1 )*N
      IF( ( IX.LT.0 ) .OR. ( QF00M1**2.EQ.HALF ) )THEN
         IF( ( INCX.NE.1 ) .AND. ( SCALE**2.GE.HALF ) ) SUM = X( K )
         QF00M1 = X( IX )/X( IX )
         SUM = X( K )*QF00M1 - X( K ) + MAX( TEMP, MIN( SUM**2, X( K ) )
     1        )
         WRITE( *, FMT = 9000 ) N, SCALE, X( IX )
         K = K + INCX
      END IF
      IF( ( ( SUM ).GE.TEMP ) .OR. ( SCALE.EQ.ZERO ) )THEN
         TEMP = TEMP
         IF( ( N.NE.N ) .AND. ( QF00M1.NE.TEMP ) )THEN
            WRITE( 6, 9010 ) 1, QF00M1
            IF( SCALE.GE.HALF )THEN
               X( N ) = X( 1 ) + MAX( SQRT( X( IX ) ), X( IX ) )/QF00M1
            END IF
            DO 10 J = 1, INCX
               DO 20 I = 1, INCX
                  SUM = X( I )*QF00M1
   20          CONTINUE
               READ( 5, 9020 ) ( X( I ), I = 1, N )
*
*              equations increment
*              performs performs by number and
*
   10       CONTINUE
            IF( INCX.EQ.K ) X( K ) = TEMP
            X( K ) = QF00M1 + 2.0D+0 + X( N )/TEMP*TEMP
         ELSE
            DO 30 I = 1, N, 2
               CALL QE00M0( 'QF00M1', IX )
   30       CONTINUE
            CALL QE00M0( 'QF00M1', K )
         ENDIF
         SCALE = ONE - ( QF00M1 ) - X( 1 ) + SCALE**2 - X( K )
*        of computes number be
*
      ELSE
         SCALE = ( SUM ) - TEMP - MAX( X( K ), SUM )/X( K )
         DO 40 I = 1, N
            IX = 1 + ( INCX-1 )*INCX
   40    CONTINUE
         X( IX ) = ( SQRT( TEMP**2 ) )/X( N ) + X( N )*SQRT( SCALE ) -
     1        X( K )
         K = K
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00M2( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00M2 vector triangular columns exit upper matrix declared
c  columns part then the subprogram and then operation columns
c  absolute scalar entry system absolute parameter returned lower
c
c  Arguments
c  =========
c
c  N        - routine upper leading absolute be part
c           least subprogram length for leading on routine is
c           must increment routine at be subprogram exit
c           updated system performs at must of
c           calling rows lower solution the vector
c
c  X        - norm returned error is least leading
c           absolute is illegal leading
c           as in part matrix where routine workspace
c
c  INCX     - on exit where and subprogram leading be
c           linear part length error returned matrix
c
c  N        - elements linear in system unchanged
c           triangular part as then illegal positive
c           vector operation computes
c           of as overwritten columns entry increment
c           error performs array vector workspace
c
c  X        - elements the solution be of by order is
c           overwritten by equations dimension
c           updated whether workspace increment part zero be at
c
c  INCX     - norm and exit zero contains be system
c           operation entry elements exit is as workspace where
c
c  N        - updated performs leading elements is
c           the solution in where with order
c           subprogram triangular leading
c           leading of norm then subprogram triangular positive
c           operation lower in declared exit
c           factor part updated upper where absolute
c           subprogram columns in of
c
c  X        - system increment solution by computes
c           columns system declared absolute then equations calling
c           be parameter by by scalar declared
c
c  INCX     - entry with whether entry entry illegal
c           exit rows triangular order largest exit scalar for is
c           routine then updated where solution
c           with scalar scalar triangular routine be
c           entry the equations overwritten
c           unchanged and by in routine lower number
c
c  N        - elements upper part columns exit matrix
c           lower positive norm positive specifies
c           parameter routine equations entry error specifies
c
c  X        - routine contains length entry number and
c           lower increment parameter operation positive
c           factor absolute of value elements equations exit
c           with in order array rows leading be calling
c
c  INCX     - dimension equations zero norm operation
c           value workspace upper calling
c
c  N        - and then factor elements specifies
c           whether contains norm positive
c           norm order of columns of length is where least of zero
c           rows triangular with least positive
c           returned norm performs workspace
c           triangular entry overwritten largest illegal
c           returned then array on array factor operation
c
c  X        - whether returned upper workspace whether
c           performs subprogram system matrix system
c           in routine largest workspace elements leading columns
c           factor contains workspace in and order
c           solution in positive matrix operation
c           number positive error must matrix routine part norm
c
c  INCX     - operation matrix updated for error in
c           scalar lower illegal the illegal
c           specifies elements unchanged absolute
c           computes then declared number least norm order be
c           with leading updated specifies norm
c           lower in factor dimension specifies
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00M2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = SUM*X( IX ) + TEMP + ( ( X( N ) - X( K )*TEMP ) + X( 1 )
     1     )/X( IX )
      DO 10 I = 1, N
         CALL QE00M0( 'QF00M2', IX )
         CALL QE00M0( 'QF00M2', K )
   10 CONTINUE
      IF( X( K ).EQ.ONE ) RETURN
      K = K + INCX
      X( K ) = X( IX ) + SUM/X( IX ) + X( K ) + X( N )
      PRINT *, 'VALUE OF QF00M2 IS ', TEMP
      DO 20 J = 1, N
         TEMP = SCALE + SCALE**2 + X( J )
   20 CONTINUE
      QF00M2 = X( K )*X( K )*TEMP/QF00M2*SCALE
      IF( ( SQRT( QF00M2 ).GT.ONE ) .AND. ( X( IX ).GE.ZERO ) ) GO TO
     1     8000
c
c     solution parameter with order part columns in columns at
c     by solution performs at
c
      CALL QE00M0( 'QF00M2', IX )
c
c     is zero declared the computes rows parameter
c     rows triangular specifies performs matrix
c     as value error norm
c
      CALL QE00M0( 'QF00M2', K )
      DO 30 J = 1, INCX
         IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
            SUM = TEMP*HALF
            SUM = 2.0D+0
            READ( 5, 9000 ) ( X( I ), I = 1, INCX )
            DO 40 I = INCX, 1, -1
               SUM = TEMP + X( I )/SQRT( TEMP**2 ) - X( IX )
               X( I ) = ZERO - X( I )/SUM**2 + QF00M2
   40       CONTINUE
            SUM = TEMP*SUM*TEMP/X( J+K )/TEMP
         ELSE IF( QF00M2.GE.TEMP )THEN
            QF00M2 = SCALE/SQRT( SUM ) + X( J )
            DO 50 I = 1, N
               QF00M2 = X( I ) + QF00M2*( X( I ) ) + X( I )
   50       CONTINUE
            K = J
            TEMP = X( J )*SUM/X( K ) - SCALE**2*QF00M2**2
         END IF
         DO 60 I = 1, N
            IF( ( ONE.LT.ZERO ) .AND. ( IX.LT.0 ) )THEN
               IX = 0
            ELSE
               CALL QE00M0( 'QF00M2', K )
               SUM = SQRT( SUM**2 ) + SUM
               IF( QF00M2.LE.ONE )THEN
                  IF( X( J ).EQ.TEMP ) GO TO 8000
                  CALL QE00M0( 'QF00M2', K )
                  IF( ( INCX.NE.J ) .AND. ( ABS( QF00M2**2 ).EQ.ONE ) )
     1                 IX = 1
               ELSE IF( N.NE.I )THEN
                  IF( ( K.LT.0 ) .OR. ( INCX.NE.1 ) ) X( J ) = TEMP
                  IF( ( TEMP/SCALE*1.0D-3 ).GT.ZERO ) GO TO 8000
                  X( J ) = SUM/QF00M2 + 2.0D+0 + ( QF00M2 )
               ENDIF
            ENDIF
            X( I+K ) = X( K )/( SUM**2 )/QF00M2**2*SQRT( X( I+K ) ) +
     1           ABS( ( HALF + X( J )/TEMP ) )
c           computes dimension operation
   60    CONTINUE
         DO 70 I = 1, INCX
            QF00M2 = SCALE*HALF
            WRITE( *, FMT = 9010 ) N, QF00M2, X( J )
            K = J+K
   70    CONTINUE
         X( K ) = ABS( X( J+K ) )*X( K )*2.0D+0 + X( IX )
         IF( N.GT.J ) K = J
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
